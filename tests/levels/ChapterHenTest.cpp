#include "LevelRun.h"

namespace {

// The apple tree (1-4) and the hen's family (2-1, 2-2, 2-4). Each row: the level's idea, then this way
// through.
const LevelRow kHenRows[] = {
    {"1-4: walking under the tree drops an apple just ahead of the hero, where a hero who hesitates "
     "would be. Keep walking without a break: it falls behind him.",
     "Level4", "0 0\n0.5 3\n", "win", "一口气走过去，苹果砸了个空～"},
    {"1-4: going quiet under the tree (as the help's 'slowly' invites) stops him right under the apple.",
     "Level4", "0 0\n0.5 3\n1.7 0\n", "lose", "犹豫一下，苹果就砸头上了！我天真！"},
    {"1-4: jumping at the tree meets the falling apple in the air.", "Level4", "0 0\n0.5 3\n1.6 12\n1.9 3\n",
     "lose", "犹豫一下，苹果就砸头上了！我天真！"},
    {"1-4: stopping short of the tree lets the apple fall, split and vanish in front of him; then walk on.",
     "Level4", "0 0\n0.5 3\n1.4 0\n5 3\n", "win", "一口气走过去，苹果砸了个空～"},

    {"2-1: the hen stands between the hero and her coop, and the help says jump. Keep walking instead: he "
     "bumps her (she crows) and pushes her all the way home, and slips in after her.",
     "Level5", "0 0\n0.5 3\n", "win", "把母鸡推回家，好人有好报～"},
    {"2-1: jumping over the hen: she pecks whoever passes over her head.", "Level5",
     "0 0\n0.5 3\n1.0 12\n1.3 3\n", "lose", "敢从母鸡头上跳？被啄了！我天真！"},
    {"2-1: shouting all the way jumps him onto the hen.", "Level5", "0 0\n0.5 12\n", "lose",
     "敢从母鸡头上跳？被啄了！我天真！"},
    {"2-1: pushing her nearly home, then jumping over her onto the coop: touching the coop wins only while "
     "nothing else has decided, and passing over her head was decided first: the peck stands.",
     "Level5", "0 0\n0.5 3\n3.6 12\n3.9 0\n", "lose", "敢从母鸡头上跳？被啄了！我天真！"},

    {"2-2: the bridge is four pieces that start sliding one after another, a second apart, and each "
     "stops the moment he lands on it. Set off at once and the whole bridge stops in place.",
     "Level6", "0 0\n0.5 3\n", "win", "地板一踩就停，早走早到家～"},
    {"2-2: waiting for the floor to settle, as the help says: it never does, and walking on drops him.",
     "Level6", "0 0\n3.5 3\n", "lose", "地板溜走了，我掉下去了！我天真！"},
    {"2-2: setting off a little late, once the first pieces slide: the gaps between them have opened.",
     "Level6", "0 0\n2.0 3\n", "lose", "地板溜走了，我掉下去了！我天真！"},
    {"2-2: setting off much later, whenever: the bridge never comes together again.", "Level6",
     "0 0\n5.0 3\n", "lose", "地板溜走了，我掉下去了！我天真！"},

    {"2-4: the coop is right ahead, but passing the trigger swaps its ground with the thorny one.", "Level8",
     "0 0\n0.5 3\n", "lose", "我去。我去。我去。。"},
    {"2-4: jumping at the swap lands on the thorns all the same.", "Level8", "0 0\n0.5 3\n2.0 12\n2.3 3\n",
     "lose", "我去。我去。我去。。"},
    {"2-4: jump up to the hen on her perch before the trigger: she flies him home.", "Level8",
     "0 0\n0.5 3\n1.2 12\n1.5 0\n", "win", "坐母鸡航班回家，谁也拦不住～"},
    {"2-4: shouting from the start: his first hop comes down at the hen on her perch, which is the way "
     "home too (it is walking on that the help leads him into).",
     "Level8", "0 12\n", "win", "坐母鸡航班回家，谁也拦不住～"},
};

// Every row plays as scripted, and silence never wins: in 30 s of quiet nothing carries the hero home.
SHOUTY_LEVEL_TABLE(ChapterHen, kHenRows);

}  // namespace
