#include "LevelRun.h"

namespace {

// Chapter 6: the runner who never stops (21, 23, 24) and the boulder (22). Each row: the level's idea,
// then this way through.
const LevelRow kRunnerRows[] = {
    {"6-1: he walks on in silence too; a shout at each thorn pit jumps it.", "Level21",
     "0 0\n1.3 12\n1.5 0\n3.5 12\n3.7 0\n", "win", "停不下来，那就跳！"},
    {"6-1: keeping quiet, as the help says, does not stop him: he walks into the first pit.", "Level21",
     "0 0\n", "lose", "闭嘴也停不下来！"},
    {"6-1: jumping only the first pit walks him into the second.", "Level21", "0 0\n1.3 12\n1.5 0\n", "lose",
     "闭嘴也停不下来！"},
    {"6-2: a boulder rolls down behind him. Jump onto the tree at once, keep still while it rolls by below, "
     "then walk down after it to the flag.",
     "Level22", "0 0\n0.5 12\n0.7 0\n5 3\n", "win", "爬上树，让石头先走～"},
    {"6-2: running, as the help says: the boulder is faster.", "Level22", "0 0\n0.5 3\n", "lose",
     "被石头压扁了！"},
    {"6-2: coming down from the tree before the boulder has passed.", "Level22",
     "0 0\n0.5 12\n0.7 0\n3.0 3\n", "lose", "被石头压扁了！"},
    {"6-3: walking in silence he passes under both presses; one shout as the cart comes jumps it.", "Level23",
     "0 0\n3.9 12\n4.1 0\n", "win", "该跳才跳，不该跳别跳～"},
    {"6-3: jumping the first press, as the help says, meets its spikes.", "Level23", "0 0\n1.2 12\n1.4 0\n",
     "lose", "跳起来，撞刺了！"},
    {"6-3: never jumping, he walks into the cart.", "Level23", "0 0\n", "lose", "被刺车撞飞了！"},
    {"6-4: he runs the wrong way, at the thorns; a shout held on hops him backwards to the flag.", "Level24",
     "0 0\n1.0 12\n", "win", "往后跳，才是往前跑～"},
    {"6-4: talking, as the help says, stops nothing.", "Level24", "0 0\n0.5 3\n", "lose",
     "跑反了，掉坑里了！"},
    {"6-4: one hop back and silence: he runs on into the pit.", "Level24", "0 0\n0.8 12\n1.0 0\n", "lose",
     "跑反了，掉坑里了！"},
};

// Every row plays as scripted, and silence never wins: the runner walks into the danger ahead.
SHOUTY_LEVEL_TABLE(ChapterRunner, kRunnerRows);

}  // namespace
