#include "LevelRun.h"

namespace {

// Chapter 3: the flapping hero (3-1, 3-4) and two levels of the shared parts that play on what 3-1 taught.
// Each row: the level's idea, then this way through. A flap is a short shout while the hero falls.
const LevelRow kFlightRows[] = {
    {"3-1: the hero cannot walk and flaps only while falling; the cloud under him goes at 2 s. Let him drop, "
     "then flap in bursts under the thorny rock to the island: win.",
     "Level9", "0 0\n2.9 12\n3.15 0\n4.2 12\n4.45 0\n5.53 12\n5.78 0\n6.85 12\n7.1 0\n8.17 12\n8.42 0\n",
     "win", "一口一口气，飞过去了！"},
    {"3-1: shouting without a break (as the help says) climbs a little with every flap, into the rock's "
     "thorns.",
     "Level9", "0 12\n", "lose", "飞太高，扎到头了！"},
    {"3-1: speaking, as in the first chapters, does nothing: the cloud goes and he drops into the pit.",
     "Level9", "0 3\n", "lose", "对不起，我菜鸟~~"},
    {"3-1: three flaps and then quiet: he falls short of the island.", "Level9",
     "0 0\n2.9 12\n3.15 0\n4.2 12\n4.45 0\n5.53 12\n5.78 0\n", "lose", "对不起，我菜鸟~~"},

    {"3-2: a glass bridge over a thorn pit, hard to see. Walk across gently: win.", "Level10", "0 0\n0.5 3\n",
     "win", "轻轻走，玻璃不会碎～"},
    {"3-2: stopping and going on the way (a pause right on the joints of the bridge) still gets him across.",
     "Level10", "0 0\n0.5 3\n1.0 0\n1.4 3\n", "win", "轻轻走，玻璃不会碎～"},
    {"3-2: shouting to fly, as in 3-1: this hero jumps, lands on the glass and shatters it.", "Level10",
     "0 0\n0.5 12\n", "lose", "玻璃桥，一跳就碎！"},
    {"3-2: walking to the edge, then jumping the pit: the glass shatters under him.", "Level10",
     "0 0\n0.5 3\n1.2 12\n1.5 3\n", "lose", "玻璃桥，一跳就碎！"},
    {"3-2: jumping off the far end of the glass shatters it behind him; he is over, and the win says so.",
     "Level10", "0 0\n0.5 3\n3.8 12\n4.1 3\n", "win", "玻璃碎了，还好我跳过来了！"},
    {"3-2: across the glass on foot, then a jump at the flag: the flag catches him, the glass held.",
     "Level10", "0 0\n0.5 3\n4.1 12\n4.4 3\n", "win", "轻轻走，玻璃不会碎～"},

    {"3-3: a thorn pit with a mushroom in it, under a low thorny roof. Walk off the edge: the mushroom "
     "bounces "
     "him up to the far ledge: win.",
     "Level11", "0 0\n0.5 3\n", "win", "掉下去，才能弹上来！"},
    {"3-3: speaking stops once he is over the pit: the bounce alone carries him to the flag.", "Level11",
     "0 0\n0.5 3\n2.0 0\n", "win", "掉下去，才能弹上来！"},
    {"3-3: a pause for breath just before the edge: the ledge is slippery, he glides on over the edge at "
     "his walking pace and the mushroom takes him.",
     "Level11", "0 0\n0.5 3\n1.0 0\n", "win", "掉下去，才能弹上来！"},
    {"3-3: jumping the pit at the edge, as the help says: head first into the roof.", "Level11",
     "0 0\n0.5 3\n1.2 12\n1.5 3\n", "lose", "一跳就撞头，我天真！"},
    {"3-3: a shout at the start hits the roof too.", "Level11", "0 0\n0.5 12\n", "lose",
     "一跳就撞头，我天真！"},

    {"3-4: 3-1 again, but a thorny pillar shoots up as he passes and the island runs away as he comes in. "
     "Flap high over the pillar (the rock is higher here), follow the island, land: win.",
     "Level12",
     "0 0\n2.5 12\n2.75 0\n3.85 12\n4.1 0\n5.15 12\n5.4 0\n6.5 12\n6.75 0\n7.85 12\n8.1 0\n9.15 12\n9.4 0\n",
     "win", "想跑？追上你了！"},
    {"3-4: flying as low as 3-1 taught: the pillar shoots out of the pit into him.", "Level12",
     "0 0\n2.9 12\n3.15 0\n4.2 12\n4.45 0\n5.53 12\n5.78 0\n6.85 12\n7.1 0\n8.17 12\n8.42 0\n", "lose",
     "地里钻出一根刺柱子！我菜鸟~~"},
    {"3-4: over the pillar, then quiet to land on the island where it was: it has run, he drops into the "
     "pit.",
     "Level12", "0 0\n2.5 12\n2.75 0\n3.85 12\n4.1 0\n5.15 12\n5.4 0\n6.5 12\n6.75 0\n", "lose",
     "终点自己跑了！我菜鸟~~"},
    {"3-4: shouting without a break still ends in the rock.", "Level12", "0 12\n", "lose",
     "飞太高，扎到头了！"},
    {"3-4: speaking does nothing here either.", "Level12", "0 3\n", "lose", "对不起，我菜鸟~~"},
};

// Every row plays as scripted, and silence never wins: the flapping hero drops into the pit, the walking one
// stays put.
SHOUTY_LEVEL_TABLE(ChapterFlight, kFlightRows);

}  // namespace
