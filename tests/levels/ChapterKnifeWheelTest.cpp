#include "LevelRun.h"

namespace {

// The knife wheel (15-1 to 15-4): the voice spins the wheel the hero rides, louder spins faster, silence
// stops it at once. Each row: the level's idea, then this way through.
const LevelRow kKnifeWheelRows[] = {
    {"15-1: the cleaver chops across the road. Stop short of it, shout as it hits the block, and he is "
     "under it only while it is up.",
     "Level57", "0 0\n0.5 3\n2.5 0\n4.35 12\n", "win", "一声大吼，冲过菜刀～"},
    {"15-1: a scream at the same moment spins the wheel faster still, and gets through all the same.",
     "Level57", "0 0\n0.5 3\n2.5 0\n4.4 45\n", "win", "一声大吼，冲过菜刀～"},
    {"15-1: rolling on at a speaking pace, as the help says, leaves him under it when it comes down.",
     "Level57", "0 0\n0.5 3\n", "lose", "慢吞吞的，被菜刀剁了！我天真！"},
    {"15-1: waiting for it to lift and then rolling over slowly is no better.", "Level57",
     "0 0\n0.5 3\n2.5 0\n4.35 3\n", "lose", "慢吞吞的，被菜刀剁了！我天真！"},
    {"15-1: shouting from the start, without waiting for it, meets it on its way down.", "Level57",
     "0 0\n0.5 12\n", "lose", "慢吞吞的，被菜刀剁了！我天真！"},

    {"15-2: the goal runs off behind the rock; a shout (a real one, at 12) spins the wheel at 600, fast "
     "enough to drill through after it.",
     "Level58", "0 0\n0.5 12\n", "win", "想跑？打个洞也追上你！"},
    {"15-2: a pause of two and a half seconds in the channel is forgiven: the next shout drills on.",
     "Level58", "0 0\n0.5 12\n5.5 0\n8.0 12\n", "win", "想跑？打个洞也追上你！"},
    {"15-2: grinding slowly, as the help says: at a speaking pace the wheel makes no headway.", "Level58",
     "0 0\n0.5 3\n", "lose", "~对不起，是我太慢~"},
    {"15-2: shouting up to the rock, then speaking, is too slow all the same.", "Level58",
     "0 0\n0.5 12\n3.8 3\n", "lose", "~对不起，是我太慢~"},
    {"15-2: silent in the channel for more than four seconds.", "Level58", "0 0\n0.5 12\n5.5 0\n10 12\n",
     "lose", "~对不起，是我太慢~"},

    {"15-3: the soft soil turns the spin into a dig; stop over the rail and the mine cart picks him up.",
     "Level59", "0 0\n0.5 3\n8.2 0\n", "win", "矿车来接我啦～"},
    {"15-3: drilling on to the bottom in one go, as the help says: the bottom is thorns.", "Level59",
     "0 0\n0.5 3\n", "lose", "钻过头了，底下全是刺！我天真！"},
    {"15-3: a shout drills too fast to stop over the rail.", "Level59", "0 0\n0.5 12\n", "lose",
     "钻过头了，底下全是刺！我天真！"},

    {"15-4: the spring throws him onto the cloud; a shout there flies the knives to the goal.", "Level60",
     "0 0\n0.5 3\n7.5 12\n", "win", "刀飞到了终点，也算我到了～"},
    {"15-4: shouting all the way: the dig goes faster, and the first shout on the cloud flies the knives.",
     "Level60", "0 0\n0.5 12\n", "win", "刀飞到了终点，也算我到了～"},
    {"15-4: speaking on the cloud spins the wheel at 400, never enough, and the cloud carries him off.",
     "Level60", "0 0\n0.5 3\n", "lose", "~是我转的慢~"},
    {"15-4: silent on the cloud: it carries him off the screen.", "Level60", "0 0\n0.5 3\n6.0 0\n", "lose",
     "~是我转的慢~"},
};

// Every row plays as scripted, and silence never wins: the wheel stays where it is.
SHOUTY_LEVEL_TABLE(ChapterKnifeWheel, kKnifeWheelRows);

}  // namespace
