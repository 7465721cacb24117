#include "LevelRun.h"

namespace {

// Chapter 10, slots 1 to 4: the spinning leg. In 10-1 and 10-4 silence walks the hero and any sound stops
// him and spins the leg once round, a shout at twice its length, which it keeps until a word; in 10-2 and
// 10-3 the hero is the ordinary one and the leg swings or spins by itself. Each row: the level's idea, then
// this way through.
const LevelRow kLegRows[] = {
    {"10-1: a shout before the hedgehog: the long leg kicks it into the ditch and then hangs in the way; a "
     "word spins it short, and he walks on, through the lever that slides the bridge out, to the flag.",
     "Level37", "0 0\n3.0 12\n3.2 0\n7.5 3\n7.7 0\n", "win", "大喊踢走刺猬，说话收回长腿～"},
    {"10-1: a word, as the help says: the short leg turns over the hedgehog's spines.", "Level37",
     "0 0\n2.6 3\n2.8 0\n", "lose", "腿太短，没踢到刺猬！"},
    {"10-2: walk into the leg's foot and it swings aside on its hub.", "Level38", "0 0\n0.5 3\n", "win",
     "这回的腿，推一推就开～"},
    {"10-2: a shout to spin it away, as in 10-1 and the help: here a shout jumps, into the thorny thigh.",
     "Level38", "0 0\n0.5 3\n2.3 12\n2.5 3\n", "lose", "腿上有刺，跳上去扎着了！"},
    {"10-3: push the ball with a word and stop short of the thorns: the spinning leg kicks it across to the "
     "flag, and its touch wins.",
     "Level39", "0 0\n0.5 3\n2.5 0\n", "win", "让腿替我把球踢过去～"},
    {"10-3: walking on after the ball, into the thorns.", "Level39", "0 0\n0.5 3\n", "lose",
     "刺太多，过不去！"},
    {"10-3: a jump over the thorns, as the help says: far too many.", "Level39",
     "0 0\n0.5 3\n2.5 0\n3.0 12\n3.2 0\n", "lose", "刺太多，过不去！"},
    {"10-4: a shout kicks the hedgehog into the pit, a word spins the leg short, another past the bridge's "
     "trigger waits while its pieces slide out; then on after the flag as it runs, through the gate's "
     "trigger, to it.",
     "Level40", "0 0\n1.5 12\n1.7 0\n5.5 3\n5.7 0\n10.8 3\n11.0 0\n", "win",
     "踢走刺猬，等桥修好，追上旗子～"},
    {"10-4: quiet all the way, as the help says: into the hedgehog.", "Level40", "0 0\n", "lose",
     "撞到刺猬了！"},
    {"10-4: no wait at the bridge: he is faster than its pieces and falls.", "Level40",
     "0 0\n1.5 12\n1.7 0\n5.5 3\n5.7 0\n", "lose", "桥还没修好，掉下去了！"},
};

SHOUTY_LEVEL_TABLE(ChapterLeg, kLegRows);

}  // namespace
