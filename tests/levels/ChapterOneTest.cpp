#include "LevelRun.h"

namespace {

// The first levels: built from the shared parts only. Each row: the level's idea, then this way through.
const LevelRow kOneRows[] = {
    {"1-1 teaches the voice: speak to walk, shout at the edge to jump the thorn pit. Walk and jump: win.",
     "Level1", "0 0\n0.5 3\n1.6 12\n1.9 3\n", "win", "原来喊一声就能跳！"},
    {"1-1: walking on without a shout drops the hero on the thorns.", "Level1", "0 0\n0.5 3\n", "lose",
     "扎屁股了！我天真！"},
    {"1-1: a second shout at the flag jumps him over it: the flag still catches him.", "Level1",
     "0 0\n0.5 3\n1.6 12\n1.9 3\n3.8 12\n4.1 3\n", "win", "原来喊一声就能跳！"},
    {"1-2: the last stretch of floor is paper (it vanishes under the hero); jump over it.", "Level2",
     "0 0\n0.5 3\n3.2 12\n3.5 3\n", "win", "看穿了纸糊的地板！"},
    {"1-2: walking onto the paper floor drops the hero out of the level.", "Level2", "0 0\n0.5 3\n", "lose",
     "地板是纸糊的！我天真！"},
    {"1-3: the wall is only painted on, and thorns hide above it: just walk through.", "Level3",
     "0 0\n0.5 3\n", "win", "原来墙是画上去的～"},
    {"1-3: jumping the wall runs into the hidden thorns (they show themselves).", "Level3",
     "0 0\n0.5 3\n1.9 12\n2.2 3\n", "lose", "墙是画的，刺是真的！我天真！"},
    {"2-3: a raft ferries the hero over a wide pit; the help says keep talking, but talking walks him off "
     "it. "
     "Wait for the raft, step on, ride in silence, step off.",
     "Level7", "0 0\n6.8 3\n8.8 0\n11.9 3\n", "win", "闭嘴，才能过河～"},
    {"2-3: talking all the way walks the hero off the raft into the thorns.", "Level7", "0 0\n0.5 3\n",
     "lose", "话太多，掉下去了！我天真！"},
    {"2-3: boarding in time but talking on board walks him off before the raft has crossed.", "Level7",
     "0 0\n6.8 3\n", "lose", "话太多，掉下去了！我天真！"},
    {"2-3: speaking up again halfway across.", "Level7", "0 0\n6.8 3\n8.8 0\n10.0 3\n", "lose",
     "话太多，掉下去了！我天真！"},
    {"2-3: shouting all the way hops him onto the raft, which capsizes under him.", "Level7", "0 12\n",
     "lose", "船上乱蹦，船翻了！我天真！"},
    {"2-3: riding in silence, then hopping on the raft: it capsizes.", "Level7",
     "0 0\n6.8 3\n8.8 0\n10.5 12\n10.8 0\n", "lose", "船上乱蹦，船翻了！我天真！"},
    {"2-3: a jump ashore at the far side capsizes the raft behind him; he is over, and the win says so.",
     "Level7", "0 0\n6.8 3\n8.8 0\n11.9 12\n12.2 3\n", "win", "船翻了，还好我跳上岸了！"},
};

// Every row plays as scripted, and silence never wins: in 30 s of quiet the hero does not move and nothing
// ends the level.
SHOUTY_LEVEL_TABLE(ChapterOne, kOneRows);

}  // namespace
