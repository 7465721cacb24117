#include "LevelRun.h"

namespace {

// Chapter 4, slots 5 to 8: the hero hangs from a ring, talking spins him, a shout lets go. Each level's
// first play shows its intro and puts him on the ring at 5 s (the voice counts from 6 s); a later play
// (its intro seen) puts him there at once. The man hangs himself dieTime seconds after the ring. Each row:
// the level's idea, then this way through.
const LevelRow kRescueRows[] = {
    {"4-5: one word sets him swinging; as he swings forward the second time a shout throws him onto the "
     "man's ledge. First play.",
     "Level81", "0 0\n6.1 3\n6.2 0\n8.5 20\n8.7 0\n", "win", "对不起，游戏不能开挂~~"},
    {"4-5: the same on a later play, from the start.", "Level81", "0 0\n0.5 3\n0.6 0\n2.9 20\n3.1 0\n", "win",
     "对不起，游戏不能开挂~~", 1, 40, 1, "flash_81"},
    {"4-5: letting go at once drops him on the ground below the ring.", "Level81", "0 0\n0.6 20\n0.8 0\n",
     "lose", "对不起，我冲动了!", 1, 40, 1, "flash_81"},
    {"4-5: a late swing lands him by the man after he has hanged himself.", "Level81",
     "0 0\n2.3 3\n2.4 0\n4.7 20\n4.9 0\n", "lose", "对不起,让你挂了!", 1, 40, 1, "flash_81"},
    {"4-5: hanging on in silence, he watches the man hang himself.", "Level81", "0 0\n", "lose",
     "对不起,让你挂了!", 1, 40, 1, "flash_81"},
    {"4-6: the man is right below the ring: a shout at once drops the hero by him. First play.", "Level82",
     "0 0\n6.2 20\n6.4 0\n", "win", "对不起，游戏不能开挂~~"},
    {"4-6: swinging first, as the help says, throws him past the ledge.", "Level82",
     "0 0\n0.5 3\n0.6 0\n1.5 20\n1.7 0\n", "lose", "对不起，我冲动了!", 1, 40, 1, "flash_82"},
    {"4-7: the rescue of 4-5, then a shout while the man talks drags him off for good. First play.",
     "Level83", "0 0\n6.1 3\n6.2 0\n8.5 20\n8.7 0\n12.8 20\n13.0 0\n", "win", "吼一嗓子，把他吼醒了～"},
    {"4-7: silence while he talks: he hangs himself after all.", "Level83",
     "0 0\n6.1 3\n6.2 0\n8.5 20\n8.7 0\n", "lose", "别挂，先还我五毛q啊!"},
    {"4-7: a word while he talks does nothing either.", "Level83",
     "0 0\n6.1 3\n6.2 0\n8.5 20\n8.7 0\n12.8 3\n13.2 0\n", "lose", "别挂，先还我五毛q啊!"},
    {"4-7: still on the ring five seconds after reaching it.", "Level83", "0 0\n", "lose",
     "算了吧，挂几回了~", 1, 40, 1, "flash_83"},
    {"4-8: the swing of 4-5 flies him through the lever, and the man's ledge rises under him. First play.",
     "Level84", "0 0\n6.1 3\n6.2 0\n8.5 20\n8.7 0\n", "win", "机关一开，人就有救了～"},
    {"4-8: landing by the man in the pit saves nobody.", "Level84", "0 0\n6.1 3\n6.2 0\n8.0 20\n8.2 0\n",
     "lose", "对不起，我冲动了!"},
    {"4-8: the lever reached just after ten seconds still raises the ledge, too late.", "Level84",
     "0 0\n7.2 3\n7.3 0\n9.6 20\n9.8 0\n", "lose", "对不起,我来迟了..", 1, 40, 1, "flash_84"},
};

// Every row plays as scripted; silence never wins: the man hangs himself while the hero hangs on.
SHOUTY_LEVEL_TABLE(ChapterRescue, kRescueRows);

}  // namespace
