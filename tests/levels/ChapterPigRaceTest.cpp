#include <string>

#include "LevelRun.h"

namespace {

// The pig race (9-5 to 9-8): talking runs the racer, a shout hops him over a stone or a tuft (once a second
// at most), silence lets him coast to a stop; first to the railing wins. Each row: the level's idea, then
// this way through.

// Talking all the way and hopping each stone and tuft in time, from when each level's intro is over.
const std::string kRace101 =
    "0 0\n9 3\n10.87 12\n11.02 3\n12.93 12\n13.08 3\n14.98 12\n15.13 3\n16.78 12\n16.93 3\n18.58 12\n18.73 "
    "3\n"
    "20.38 12\n20.53 3\n";
const std::string kRace102 =
    "0 0\n0.5 3\n5.47 12\n5.62 3\n8.8 12\n8.95 3\n10.6 12\n10.75 3\n13.45 12\n13.6 3\n15.03 12\n15.18 3\n";
const std::string kRace103 =
    "0 0\n0.5 3\n5.37 12\n5.52 3\n7.03 12\n7.18 3\n8.7 12\n8.85 3\n10.27 12\n10.42 3\n11.68 12\n11.83 3\n"
    "13.13 12\n13.28 3\n14.77 12\n14.92 3\n";
const std::string kRace104 =
    "0 0\n0.5 3\n3.87 12\n4.02 3\n5.67 12\n5.82 3\n7.47 12\n7.62 3\n8.87 12\n9.02 3\n10.67 12\n10.82 3\n"
    "12.3 12\n12.45 3\n13.9 12\n14.05 3\n";
// 9-6: the same, and a hop right under the first hanging grass.
const std::string kHopUnderGrass102 = "0 0\n0.5 3\n5.47 12\n5.62 3\n7.2 12\n7.35 3\n8.8 12\n8.95 3\n";

const LevelRow kPigRaceRows[] = {
    {"9-5: a hat and a gun jump on him, the pig trots under him, and he races: talk all the way and hop "
     "every "
     "stone and tuft. Win.",
     "Level101", kRace101.c_str(), "win", "骑着猪跑了第一，猪都比他快～"},
    {"9-5: talking only, he runs into the first stone and tumbles.", "Level101", "0 0\n9 3\n", "lose",
     "对不起,我猪头!!"},
    {"9-5: he stops talking early and coasts to a stop; the man passes the railing first.", "Level101",
     "0 0\n9 3\n10 0\n", "lose", "对不起,我猪头!!"},

    {"9-6: the pig held high; hop what lies on the track and run under the hanging grass. Win.", "Level102",
     kRace102.c_str(), "win", "举着猪也跑赢了，大力士～"},
    {"9-6: hopping at the hanging grass, as the help says, knocks his head into it.", "Level102",
     kHopUnderGrass102.c_str(), "lose", "对不起,我猪头!!"},

    {"9-7: the rider is invisible but drives the pig as before; the stones and tufts lie closer. Win.",
     "Level103", kRace103.c_str(), "win", "隐身骑猪，猪跑了第一～"},
    {"9-7: keeping quiet, as the help says: the pig does not run by itself, and the man wins.", "Level103",
     "0 0\n", "lose", "对不起，我没养好猪！"},
    {"9-7: talking only, the invisible rider crashes into the first stone.", "Level103", "0 0\n0.5 3\n",
     "lose", "对不起，我没养好猪！"},

    {"9-8: on foot to the railing, then the man with the knife asks man or pig; the answer pig wins.",
     "Level104", kRace104.c_str(), "win", "嘿嘿，我又蒙对了~", 1, 40, 1, "", "24 click Canvas/bts/pig\n"},
    {"9-8: answering man, he is taken at his word, as the pigs are.", "Level104", kRace104.c_str(), "lose",
     "猪也是这样想的~", 1, 40, 1, "", "24 click Canvas/bts/man\n"},
    {"9-8: talking only, he trips over the first stone.", "Level104", "0 0\n0.5 3\n", "lose",
     "对不起,我大意了！"},
    {"9-8: he stops after a second; the man gets to the railing first.", "Level104", "0 0\n0.5 3\n1.5 0\n",
     "lose", "对不起,我大意了！"},
};

// Every row plays as scripted, and silence never wins.
SHOUTY_LEVEL_TABLE(ChapterPigRace, kPigRaceRows);

}  // namespace
