#include "LevelRun.h"

namespace {

// Fishing by voice (11-5 to 11-8): the voice does not move the hero, a shout pulls the rod up; the float
// lies quiet for fish_time - 10 s, then each second a fish may bite. With the seed 1 the bites come at
// 43 s (11-5), 13 s (11-6), 5 s (11-7) and 19 s (11-8), and each lasts a second.
const LevelRow kFishingRows[] = {
    {"11-5: a shout within the second the float dips lands the fish.", "Level109", "0 0\n43.3 12\n43.6 0\n",
     "win", "沉住气，鱼一咬钩就收杆～", 1, 60},
    {"11-5: a shout at the last moment of that second still lands it, though the bite's own second ends "
     "before the win shows.",
     "Level109", "0 0\n43.9 12\n44.2 0\n", "win", "沉住气，鱼一咬钩就收杆～", 1, 60},
    {"11-5: shouting at once, as the help says, brings up an empty hook.", "Level109", "0 0\n1 12\n1.3 0\n",
     "lose", "对不起,我神经～"},
    {"11-5: a shout after the bite's second is too late: the fish is gone with the bait.", "Level109",
     "0 0\n44.1 12\n44.4 0\n", "lose", "对不起,我神经～", 1, 60},
    {"11-5: speaking all along pulls nothing up, and the bite is lost.", "Level109", "0 0\n0.5 3\n", "lose",
     "对不起,我神经～", 1, 60},

    {"11-6: the float dips at 13 s: a shout then lands the big fish.", "Level110", "0 0\n13.3 12\n13.6 0\n",
     "win", "没被跳鱼骗到，浮漂沉了才收杆～"},
    {"11-6: a shout at the fish leaping beside the float at 6 s brings up an empty hook.", "Level110",
     "0 0\n6.2 12\n6.5 0\n", "lose", "对不起,我神经～"},

    {"11-7: the first second after the quiet is a bite: a shout then lands the boot.", "Level111",
     "0 0\n5.3 12\n5.6 0\n", "win", "钓到一只靴子……也算钓到了！"},
    {"11-7: a shout during the quiet five seconds comes up empty.", "Level111", "0 0\n4.5 12\n4.8 0\n",
     "lose", "对不起,我神经～"},

    {"11-8: the float dips at 19 s: a shout then lands the crab.", "Level112", "0 0\n19.3 12\n19.6 0\n",
     "win", "螃蟹也是鱼！收杆真准～"},
    {"11-8: a shout at the lily pad's jolt at 7 s comes up empty.", "Level112", "0 0\n7.3 12\n7.6 0\n",
     "lose", "对不起,我神经～"},
};

// Every row plays as scripted, and silence never wins: the bite is lost.
SHOUTY_LEVEL_TABLE(ChapterFishing, kFishingRows);

}  // namespace
