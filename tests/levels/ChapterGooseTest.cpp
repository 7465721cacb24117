#include <string>

#include "LevelRun.h"

namespace {

// The goose (10-5 to 10-8): it walks after the slow hero as fast as he walks and pulls his trousers down if
// it gets within reach while he is low; at the bowl the voice drives the goose instead, which must come to
// him upright and on its feet. Each row: the level's idea, then this way through.

// 10-5: the hero walks from the first bubble on and jumps the four steps to the bowl...
const std::string kUp105 =
    "0 0\n0.5 3\n2.9 12\n3.05 3\n4.35 12\n4.5 3\n5.75 12\n5.9 3\n7.1 12\n7.25 3\n9.1 0\n";
// ...and the goose jumps them after him, a shout each, and walks into his arms.
const std::string kWin105 =
    kUp105 + "10.9 12\n11.3 0\n12.3 12\n12.7 0\n13.7 12\n14.1 0\n15.1 12\n15.5 0\n16.3 3\n";
// 10-6: up the steps and over the gap...
const std::string kUp106 =
    "0 0\n0.5 3\n2.4 12\n2.55 3\n3.8 12\n3.95 3\n5.2 12\n5.35 3\n6.6 12\n6.75 3\n8.45 12\n8.6 3\n10.9 0\n"
    "12.65 12\n13.05 0\n14.45 12\n14.85 0\n16.55 12\n16.95 0\n18.05 12\n18.45 0\n";
const std::string kWin106 = kUp106 + "19.3 3\n19.8 0\n20.2 12\n20.6 0\n21.7 3\n";
const std::string kWin107 =
    "0 0\n0.5 3\n12.8 0\n14.6 3\n16.5 0\n17.8 12\n18.2 0\n19.6 12\n20 0\n21.7 12\n22.1 0\n23.2 12\n23.6 "
    "0\n24.4 3\n";
// 10-8: up the steps, over the paper floor and the gap; the goose up the steps and over the paper...
const std::string kUp108 =
    "0 0\n0.5 3\n2.4 12\n2.55 3\n3.8 12\n3.95 3\n5.2 12\n5.35 3\n6.6 12\n6.75 3\n8.45 12\n8.6 3\n10.2 "
    "12\n10.35 3\n"
    "12.6 0\n14.4 12\n14.8 0\n16.2 12\n16.6 0\n18.3 12\n18.7 0\n19.8 12\n20.2 0\n20.95 3\n21.3 0\n21.5 "
    "12\n21.9 0\n";
const std::string kWin108 = kUp108 + "22.7 3\n23.2 0\n23.4 12\n23.8 0\n24.6 3\n";

const std::string kGooseIntoTheStep105 = kUp105 + "10.9 3\n12.5 12\n12.9 0\n";
const std::string kGooseIntoTheGap106 = kUp106 + "20.2 12\n20.6 0\n21.7 3\n";
const std::string kGooseTipsOver108 = kUp108 + "23 12\n23.4 0\n24.6 3\n";

const LevelRow kGooseRows[] = {
    {"10-5: away from the goose up four steps to the bowl, then the goose up the same steps to him. Win.",
     "Level105", kWin105.c_str(), "win", "把鹅抱回家，裤子保住了～"},
    {"10-5: standing still, he is caught as soon as the bubbles are over.", "Level105", "0 0\n", "lose",
     "你为什么总爱扒我裤子~"},
    {"10-5: walking only, he comes up against the first step and is caught there.", "Level105",
     "0 0\n0.5 3\n", "lose", "你为什么总爱扒我裤子~"},
    {"10-5: jumping too late, right into the first step's face, sticks.", "Level105",
     "0 0\n0.5 3\n3.6 12\n3.9 3\n", "lose", "对不起,搁住了~"},
    {"10-5: the goose walked up against the first step and jumping from there gets it nowhere.", "Level105",
     kGooseIntoTheStep105.c_str(), "lose", ""},

    {"10-6: up the steps to the ledge and over the gap to the bowl; the goose the same way. Win.", "Level106",
     kWin106.c_str(), "win", "跳过大坑，鹅也抱回来了～"},
    {"10-6: walking off the ledge instead of jumping the gap.", "Level106",
     "0 0\n0.5 3\n2.4 12\n2.55 3\n3.8 12\n3.95 3\n5.2 12\n5.35 3\n6.6 12\n6.75 3\n", "lose",
     "对不起，掉坑里了~"},
    {"10-6: the goose jumps the gap from too far back and falls in.", "Level106", kGooseIntoTheGap106.c_str(),
     "lose", ""},

    {"10-7: over the bridge, which falls behind him; the goose down into the ravine, over the hole and up "
     "the "
     "steps. Win.",
     "Level107", kWin107.c_str(), "win", "桥断了，鹅绕了一大圈回来～"},
    {"10-7: talking on, the goose walks down into the ravine and straight into the hole.", "Level107",
     "0 0\n0.5 3\n", "lose", ""},

    {"10-8: the steps, a jump over the paper floor and one over the gap; the goose after him. Win.",
     "Level108", kWin108.c_str(), "win", "纸糊的地板也没难倒我和鹅～"},
    {"10-8: walking on after the steps, as the help says, he falls through the paper floor.", "Level108",
     "0 0\n0.5 3\n2.4 12\n2.55 3\n3.8 12\n3.95 3\n5.2 12\n5.35 3\n6.6 12\n6.75 3\n", "lose",
     "地板是纸糊的！我天真！"},
    {"10-8: the goose jumps the gap from too near its edge, lands on the far lip and tips over.", "Level108",
     kGooseTipsOver108.c_str(), "lose", "~扑街了~"},
};

// Every row plays as scripted, and silence never wins.
SHOUTY_LEVEL_TABLE(ChapterGoose, kGooseRows);

}  // namespace
