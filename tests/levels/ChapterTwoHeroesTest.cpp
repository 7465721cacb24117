#include "LevelRun.h"

namespace {

// Chapter 8, slots 1 to 4: two heroes on the two faces of one strip, walking in silence; a word jumps the
// microphone's hero, a shout his partner. Each row: the level's idea, then this way through.
const LevelRow kTwoHeroesRows[] = {
    {"8-1: the spike ball below flips on top as they come; a word as it lands jumps the top hero over it.",
     "Level29", "0 0\n2.1 3\n2.3 0\n", "win", "上下一条心～"},
    {"8-1: a shout for the ball below, as the help says: it has flipped, and the top hero walks into it.",
     "Level29", "0 0\n2.1 12\n2.3 0\n", "lose", "刺球翻上来了！我天真！"},
    {"8-1: a shout before the flip jumps the one below through the flip all the same.", "Level29",
     "0 0\n1.0 12\n1.2 0\n", "lose", "刺球翻上来了！我天真！"},
    {"8-1: a word too early lands the top hero on the flipped ball.", "Level29", "0 0\n1.5 3\n1.7 0\n",
     "lose", "刺球翻上来了！我天真！"},
    {"8-2: a hole through the strip: a word jumps the top hero, and a shout straight after the one below.",
     "Level30", "0 0\n1.6 3\n1.9 12\n2.2 0\n", "win", "上面的跳，下面的也得跳～"},
    {"8-2: only the top hero jumps, as the help says; the one below walks into the hole and falls up.",
     "Level30", "0 0\n1.6 3\n1.9 0\n", "lose", "下面也是坑！我天真！"},
    {"8-2: a pause between the word and the shout lets the one below walk on into the hole.", "Level30",
     "0 0\n1.6 3\n2.0 0\n2.3 12\n2.5 0\n", "lose", "下面也是坑！我天真！"},
    {"8-3: the ball on top is painted: one shout jumps the hero below over the real one.", "Level31",
     "0 0\n1.7 12\n1.9 0\n", "win", "画的球，不用跳～"},
    {"8-3: jumping both, as the help says: the top hero meets the thorns hidden over the painted ball.",
     "Level31", "0 0\n1.6 3\n1.9 12\n2.2 0\n", "lose", "球是画的，刺是真的！我天真！"},
    {"8-3: silence walks the one below into the real ball.", "Level31", "0 0\n", "lose",
     "下面的球可是真的！"},
    {"8-4: the microphone's hero walks below: a shout jumps the top one over his ball, a word later the one "
     "below over his.",
     "Level32", "0 0\n1.7 12\n1.9 0\n3.75 3\n3.95 0\n", "win", "这回反过来了，没难倒我～"},
    {"8-4: a word for the ball on top, as the help says, jumps the wrong one.", "Level32",
     "0 0\n1.7 3\n1.9 0\n", "lose", "这回上面的，听大喊的！"},
    {"8-4: a shout for the ball below jumps the top one again.", "Level32",
     "0 0\n1.7 12\n1.9 0\n3.75 12\n3.95 0\n", "lose", "这回下面的，听说话的！"},
};

// Every row plays as scripted, and silence never wins: standing still is not on offer, and walking on
// meets every danger.
SHOUTY_LEVEL_TABLE(ChapterTwoHeroes, kTwoHeroesRows);

}  // namespace
