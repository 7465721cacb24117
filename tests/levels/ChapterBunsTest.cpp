#include "LevelRun.h"

namespace {

// Chapter 3, slots 5 to 8: the cook throws, a word catches, a shout kicks. The first play of the family
// shows its intro (4 frames, 3.5 s) and the first throw comes 2 s after it; a later play ("flash_77" seen)
// throws after a wait drawn from the seed. Each row: the level's idea, then this way through.
const LevelRow kBunsRows[] = {
    {"3-5: one white bun; any voice catches, but only once it is thrown. First play: after the intro, a "
     "word as the bun flies in.",
     "Level77", "0 0\n5.8 3\n6.0 0\n", "win", "稳稳接住，包子是我的了～"},
    {"3-5: a shout catches as well.", "Level77", "0 0\n5.8 12\n6.0 0\n", "win", "稳稳接住，包子是我的了～"},
    {"3-5: a later play waits for the seed's throw, at 9 s.", "Level77", "0 0\n9.25 3\n9.5 0\n", "win",
     "稳稳接住，包子是我的了～", 1, 40, 1, "flash_77"},
    {"3-5: another seed throws at 2 s.", "Level77", "0 0\n2.3 3\n2.5 0\n", "win", "稳稳接住，包子是我的了～",
     2, 40, 1, "flash_77"},
    {"3-5: talking at once, as the help says, strikes at thin air.", "Level77", "0 0\n0.6 3\n0.8 0\n", "lose",
     "对不起，我神经了！", 1, 40, 1, "flash_77"},
    {"3-5: after the intro, a word before the throw is just as early.", "Level77", "0 0\n4.5 3\n4.7 0\n",
     "lose", "对不起，我神经了！"},
    {"3-5: a word as soon as the bun leaves the cook's hand is over before it arrives.", "Level77",
     "0 0\n5.5 3\n5.7 0\n", "lose", "对不起，出手慢了！"},
    {"3-5: waiting on in silence gets him hit.", "Level77", "0 0\n", "lose", "对不起，我傻b了！"},
    {"3-6: one golden bun at his feet; only a shout kicks it.", "Level78", "0 0\n5.8 20\n6.0 0\n", "win",
     "一脚踢飞，功夫了得～"},
    {"3-6: talking does nothing: the bun hits him.", "Level78", "0 0\n5.8 3\n6.2 0\n", "lose",
     "对不起，我傻b了！"},
    {"3-6: a shout before the throw kicks thin air.", "Level78", "0 0\n4.5 20\n4.7 0\n", "lose",
     "对不起，我神经了！"},
    {"3-7: a series every 2 s; with this seed golden, golden, white, a rose, golden: shout, shout, a word, "
     "nothing, shout.",
     "Level79", "0 0\n2.3 20\n2.5 0\n4.3 20\n4.5 0\n6.3 3\n6.5 0\n10.3 20\n10.5 0\n", "win",
     "接的接，踢的踢，花不理～", 1, 40, 1, "flash_77"},
    {"3-7: a word for the rose answers nothing counted.", "Level79",
     "0 0\n2.3 20\n2.5 0\n4.3 20\n4.5 0\n6.3 3\n6.5 0\n8.3 3\n8.5 0\n", "lose", "对不起，我神经了！", 1, 40,
     1, "flash_77"},
    {"3-7: catching the golden bun lets it through.", "Level79", "0 0\n2.3 3\n2.5 0\n", "lose",
     "对不起，出错了！", 1, 40, 1, "flash_77"},
    {"3-7: kicking the white bun misses it.", "Level79", "0 0\n2.3 20\n2.5 0\n4.3 20\n4.5 0\n6.3 20\n6.5 0\n",
     "lose", "对不起，出错了！", 1, 40, 1, "flash_77"},
    {"3-8: on the step, the white buns come at his feet: shout three times.", "Level80",
     "0 0\n2.3 20\n2.5 0\n4.3 20\n4.5 0\n6.3 20\n6.5 0\n", "win", "站得高，包子就得用脚踢～", 1, 40, 1,
     "flash_77"},
    {"3-8: catching them, as the help says, lets the first fly under his hands.", "Level80",
     "0 0\n2.3 3\n2.5 0\n", "lose", "对不起，出手慢了！", 1, 40, 1, "flash_77"},
};

// Every row plays as scripted; silence never wins: the first bun always reaches a quiet hero.
SHOUTY_LEVEL_TABLE(ChapterBuns, kBunsRows);

}  // namespace
