#include "LevelRun.h"

namespace {

// Courting by voice (2-5 to 2-8): every shout sends a heart, talking sends none, the hero never walks.
// Each row: the level's idea, then this way through.
const LevelRow kHeartsRows[] = {
    {"2-5: shout twenty hearts to her and stop: she walks over and kisses him, though her walk is longer "
     "than the pause that would lose while courting.",
     "Level73", "0 0\n0.5 12\n6.5 0\n", "win", "爱心送够了，她跑过来亲了我一口～"},
    {"2-5: talking sends no heart, and three seconds without one (from five seconds in) wilt the flowers.",
     "Level73", "0 0\n0.5 3\n", "lose", "~花儿都谢了～"},
    {"2-5: a few hearts, then a breath too long.", "Level73", "0 0\n0.5 12\n2 0\n", "lose", "~花儿都谢了～"},

    {"2-6: shouting at once sends the hearts past her to the dinosaur, who comes for the hero.", "Level74",
     "0 0\n0.5 12\n", "lose", "对不起，是我天真~"},
    {"2-6: one heart in the first ten seconds seals it; a five-second pause after then loses too.", "Level74",
     "0 0\n1 12\n1.2 0\n", "lose", "~花儿都谢了～"},
    {"2-6: silence all along: the dinosaur comes all the same.", "Level74", "0 0\n", "lose",
     "对不起，是我天真~"},
    {"2-6: quiet for ten seconds, then shout as he sets out: a grey heart slips past him to her.", "Level74",
     "0 0\n11 12\n", "win", "灰色的心把恐龙推走了，她是我的～"},
    {"2-6: shouting a second later, the grey hearts push him back a step each until one gets by.", "Level74",
     "0 0\n12 12\n", "win", "灰色的心把恐龙推走了，她是我的～"},
    {"2-6: too late: he reaches the hero first.", "Level74", "0 0\n13 12\n", "lose", "对不起，是我天真~"},

    {"2-7: shout the rain out, heart after heart: the cloud turns into a heart and she comes under it.",
     "Level75", "0 0\n0.5 12\n8 0\n", "win", "爱心浇灭了乌云，雨过天晴～"},
    {"2-7: waiting for the rain to stop, as the help says: it only grows, and the flowers wilt.", "Level75",
     "0 0\n", "lose", "~花儿都谢了～"},
    {"2-7: stopping while it still rains: it grows back, and the flowers wilt.", "Level75",
     "0 0\n0.5 12\n5 0\n", "lose", "~花儿都谢了～"},

    {"2-8: the first courtship: every heart meets a grey one, and she turns him down.", "Level76",
     "0 0\n0.5 12\n7 0\n", "lose", "对不起，是我天真!"},
    {"2-8: the second in a row ends the same.", "Level76", "0 0\n0.5 12\n7 0\n", "lose", "对不起，是我天真!",
     1, 60, 2},
    {"2-8: the third in a row meets no grey heart, and a goat brings her a rose for him.", "Level76",
     "0 0\n0.5 12\n7 0\n", "win", "坚持就是胜利，连山羊都来帮忙送花～", 1, 90, 3},
};

// Every row plays as scripted, and silence never wins.
SHOUTY_LEVEL_TABLE(ChapterHearts, kHeartsRows);

}  // namespace
