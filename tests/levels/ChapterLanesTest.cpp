#include "LevelRun.h"

namespace {

// Chapter 13: the lane-dodging row of three. A normal sound moves it a lane left, a loud one a lane right,
// and things fall a step each second. Each row: the level's idea, then this way through.
const LevelRow kLanesRows[] = {
    {"13-1: two left, three right, then one more right under the star: the starred figure lets the last "
     "wall, with its gap two wide, through.",
     "Level49", "0 0\n0.5 3\n1.3 0\n3.2 12\n4.7 0\n7.3 12\n7.6 0\n", "win", "吃了星星，穿墙而过～"},
    {"13-1: standing still, the first row falls on the row.", "Level49", "0 0\n", "lose",
     "被砸中了！我天真！"},
    {"13-1: touching nothing, as the help says: three figures do not fit the wall's gap of two.", "Level49",
     "0 0\n0.5 3\n1.3 0\n3.2 12\n4.7 0\n", "lose", "星星不是用来躲的！我天真！"},
    {"13-1: one lane too far right on the first row.", "Level49", "0 0\n0.5 12\n0.8 0\n", "lose",
     "被砸中了！我天真！"},
    {"13-2: two right, then out from under the frowning star with its fuse, and one more left into the "
     "last gap.",
     "Level50", "0 0\n0.5 12\n1.3 0\n3.2 3\n4.0 0\n6.3 3\n6.6 0\n", "win", "星星也有假的～"},
    {"13-2: catching the star, as the help says: it is a bomb.", "Level50", "0 0\n0.5 12\n1.3 0\n", "lose",
     "那是炸弹！我天真！"},
    {"13-2: out from under the bomb, but not into the last gap.", "Level50",
     "0 0\n0.5 12\n1.3 0\n3.2 3\n4.0 0\n", "lose", "被砸中了！我天真！"},
    {"13-3: two right, then three left, under the huge boulder: it is paper and vanishes.", "Level51",
     "0 0\n0.5 12\n1.3 0\n3.2 3\n4.7 0\n", "win", "纸糊的石头，吓唬谁呢～"},
    {"13-3: keeping away from the boulder, as the help says, leaves the row under the junk.", "Level51",
     "0 0\n0.5 12\n1.3 0\n", "lose", "大石头是纸做的！我天真！"},
    {"13-3: only half-way under it: the outer figure is still under the junk.", "Level51",
     "0 0\n0.5 12\n1.3 0\n3.2 3\n3.6 0\n", "lose", "大石头是纸做的！我天真！"},
    {"13-4: one left, three right, and the outer figure catches the falling flag.", "Level52",
     "0 0\n0.5 3\n0.8 0\n3.2 12\n4.7 0\n", "win", "接住旗子，提前收工～"},
    {"13-4: holding out to the end, as the help says: the last row has no gap.", "Level52",
     "0 0\n0.5 3\n0.8 0\n3.2 12\n4.2 0\n", "lose", "躲开了旗子，躲不开墙！我天真！"},
    {"13-4: standing still under the first row.", "Level52", "0 0\n", "lose", "被砸中了！我天真！"},
};

// Every row plays as scripted, and silence never wins: something always falls on the row where it starts.
SHOUTY_LEVEL_TABLE(ChapterLanes, kLanesRows);

}  // namespace
