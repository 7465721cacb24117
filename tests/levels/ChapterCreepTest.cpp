#include "LevelRun.h"

namespace {

// Creeping up on the girl (7-5 to 7-8): a soft sound edges him forward, a shout does nothing (7-5) or hops
// him (7-6 on); she may turn any second after her first four, and moving while she watches is caught. The
// first play of the four opens with a talk of seven seconds, so the voices wait for it. Seed 1: she first
// turns ten seconds after the talk.
const LevelRow kCreepRows[] = {
    {"7-5: talk without a pause and get to her before she turns: the naive win.", "Level93", "0 0\n7.5 3\n",
     "win", "对不起,是我天真~"},
    {"7-5: setting out late, he is still on his way when she turns.", "Level93", "0 0\n14 3\n", "lose",
     "被她发现了~"},

    {"7-6: three creeps to the grass, a hop over it from its edge, creep on to her.", "Level94",
     "0 0\n7.5 3\n8.1 0\n8.5 12\n8.7 0\n10.5 3\n", "win", "对不起,是我天真~"},
    {"7-6: a hop from where he starts comes down in the grass.", "Level94", "0 0\n7.5 12\n8 0\n", "lose",
     "对不起，腿抖！"},
    {"7-6: creeping on into the grass trips him.", "Level94", "0 0\n7.5 3\n", "lose", "对不起，腿抖！"},
    {"7-6: she is off screen, but the eye sees him move.", "Level94", "0 0\n7.5 3\n7.9 0\n16.7 3\n", "lose",
     "被她发现了~"},

    {"7-7: creep to the flower and say hello; she watches no more, and at the spot beside her she says yes.",
     "Level95", "0 0\n7.5 3\n", "win", "原来她也喜欢我～"},
    {"7-7: after the hello, a hop right up to her before he has asked: the naive win.", "Level95",
     "0 0\n7.5 3\n19.7 12\n", "win", "对不起,是我天真~"},
    {"7-7: setting out late, she turns before the hello.", "Level95", "0 0\n15 3\n", "lose", "被她发现了~"},

    {"7-8: hop the banana peel, creep onto the planks: they drop him into the closing scene, and she calls.",
     "Level96", "0 0\n7.5 12\n7.7 0\n9.6 3\n", "win", "原来她一直在等我～", 1, 40},
    {"7-8: creeping on, he steps on the peel.", "Level96", "0 0\n7.5 3\n", "lose", "对不起，腿抖！"},
    {"7-8: standing still after the hop, the bird comes over and drops on him.", "Level96",
     "0 0\n7.5 12\n7.7 0\n", "lose", "对不起，鸟屎砸头上了！"},
    {"7-8: hopping the ditch too and creeping right up to her: the naive win.", "Level96",
     "0 0\n7.5 12\n7.7 0\n9.6 12\n9.8 0\n11.6 3\n", "win", "对不起,是我天真~"},
};

// Every row plays as scripted, and silence never wins.
SHOUTY_LEVEL_TABLE(ChapterCreep, kCreepRows);

}  // namespace
