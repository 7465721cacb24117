/*
 * Plays Level33 to Level36 with scripted voices and checks how each run ends. A voice is a list of
 * lines, each a time in seconds and a loudness that holds until the next line; here 3 is a word,
 * 12 a shout and 45 a scream. The first row is thus quiet up to 0.8 s, shouts for 0.2 s, stays
 * quiet through the three hops and walks from 5.6 s on. Each level has one winning voice beside
 * losing ones that differ in timing or loudness.
 */
#include "LevelRun.h"

namespace {

// Chapter 9, slots 1 to 4: the triple jumper. One shout is three hops, each as strong as the shout and each
// taken as he lands; the voice goes unheard meanwhile; uphill a hop goes straight up. Each row: the level's
// idea, then this way through.
const LevelRow kTripleJumpRows[] = {
    {"9-1: two pits with a pillar, a thorny ledge low over the far bank. A shout at once: short of the pit, "
     "onto the pillar, onto the far bank before the ledge; then a word walks him under it.",
     "Level33", "0 0\n0.8 12\n1.0 0\n5.6 3\n", "win", "原地起跳，三下刚刚好～"},
    {"9-1: at the edge of the first pit, as the help says: the third hop goes into the ledge.", "Level33",
     "0 0\n0.5 3\n1.5 12\n1.7 0\n", "lose", "一喊跳三下，撞到刺上了！"},
    {"9-1: a few steps, then the shout: the second hop lands in the second pit.", "Level33",
     "0 0\n0.5 3\n1.0 12\n1.2 0\n", "lose", "没数好，掉坑里了！"},
    {"9-1: safe on the far bank, a second shout under the ledge.", "Level33",
     "0 0\n0.8 12\n1.0 0\n6.5 12\n6.7 0\n", "lose", "一喊跳三下，撞到刺上了！"},
    {"9-2: the raft swings from bank to bank. A word walks him on board as it docks; silent, he rides it "
     "over; a shout there hops him up onto the high bank and along it, and a word to the flag.",
     "Level34", "0 0\n3.0 3\n4.0 0\n10.0 12\n10.2 0\n15.2 3\n", "win", "坐稳了再跳，一跳上岸～"},
    {"9-2: a shout to hop onto the raft as it comes in, as the help says: the next hops carry him off it.",
     "Level34", "0 0\n3.3 12\n3.5 0\n", "lose", "木筏上不老实，掉下去了！"},
    {"9-2: talking on, on board: he walks off the raft's far end.", "Level34", "0 0\n3.0 3\n6.0 0\n", "lose",
     "木筏上不老实，掉下去了！"},
    {"9-3: each hop is as strong as the shout: a scream at the edge flies three long hops over both pits.",
     "Level35", "0 0\n0.5 3\n1.3 0\n2.0 45\n2.2 0\n7.0 3\n", "win", "用尽全力喊，一跳老远～"},
    {"9-3: a soft shout, as the help says: three little hops, the first into the wide pit.", "Level35",
     "0 0\n0.5 3\n1.3 0\n2.0 12\n2.2 0\n", "lose", "小声喊，小步跳，掉坑里了！"},
    {"9-4: down the slope, out from under the thorny overhang, a shout: over the thorns at the bottom onto "
     "the far slope, where the other two hops go straight up; a word up out of the valley.",
     "Level36", "0 0\n0.5 3\n2.1 0\n3.0 12\n3.2 0\n8.2 3\n", "win", "先下坡，再起跳～"},
    {"9-4: at the rim, as the help says: the first hop rises into the overhang.", "Level36",
     "0 0\n0.5 3\n1.6 0\n2.5 12\n2.7 0\n", "lose", "在这儿跳，撞到刺上了！"},
    {"9-4: walking on down, never hopping, into the thorns at the bottom.", "Level36", "0 0\n0.5 3\n", "lose",
     "走到沟底，扎脚了！"},
};

// Every row plays as scripted, and silence never wins: each winning voice here ends on a word held
// to walk him to the flag. A level won by waiting, like 13-8, goes into SHOUTY_LEVEL_ROWS instead.
SHOUTY_LEVEL_TABLE(ChapterTripleJump, kTripleJumpRows);

}  // namespace
