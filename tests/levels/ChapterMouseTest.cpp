#include "LevelRun.h"

namespace {

// Catching the mouse by voice (12-5 to 12-8): walking scares the mouse off, keeping still lets it creep
// up and, close by, come for the cheese; a shout grabs in front of the hero. With the seed 1 the mouse runs
// in for the cheese at 28.3 s in 12-5, at the hero at 27.5 s in 12-6, leaps for the held cheese at 55 s in
// 12-7, and comes up to a hero who never walked at 6 s in 12-8.
const LevelRow kMouseRows[] = {
    {"12-5: walk up to the cheese, keep still, and grab the mouse as it runs in.", "Level113",
     "0 0\n0.5 3\n1.5 0\n28.3 12\n28.6 0\n", "win", "等它自己送上门，一把抓住～"},
    {"12-5: standing back where he starts, the mouse takes the cheese.", "Level113", "0 0\n", "lose",
     "这还有王法吗!!"},
    {"12-5: a grab before the mouse is in reach closes on nothing, and it runs home.", "Level113",
     "0 0\n0.5 3\n1.5 0\n5 12\n5.3 0\n", "lose", "对不起,是我神经病！"},

    {"12-6: he can't walk and needn't: the mouse runs at him for the cheese behind him, and he grabs it.",
     "Level114", "0 0\n27.6 12\n27.9 0\n", "win", "守住奶酪，老鼠自己撞上来～"},
    {"12-6: speaking, as the help's walk to the cheese asks, does nothing; the mouse gets past him.",
     "Level114", "0 0\n0.5 3\n", "lose", "这还有王法吗!!"},
    {"12-6: a grab too late: the mouse is already past him.", "Level114", "0 0\n28.1 12\n28.4 0\n", "lose",
     "这还有王法吗!!"},

    {"12-7: take the cheese with the first grab, hold it up, and the mouse leaps into his hands.", "Level115",
     "0 0\n0.5 3\n1.5 0\n2 12\n2.3 0\n", "win", "拿着奶酪当诱饵，老鼠自投罗网～", 1, 70},
    {"12-7: grabbing the mouse as it runs in, as in 12-5, wins too.", "Level115",
     "0 0\n0.5 3\n1.5 0\n28.3 12\n28.6 0\n", "win", "拿着奶酪当诱饵，老鼠自投罗网～"},
    {"12-7: a grab out of reach of the cheese closes on nothing.", "Level115", "0 0\n1 12\n1.3 0\n", "lose",
     "对不起,是我神经病！"},

    {"12-8: never walking, he lets the mouse come right up to him, and grabs it.", "Level116",
     "0 0\n6.1 12\n6.4 0\n", "win", "一动不动，老鼠就放心过来了～"},
    {"12-8: 12-7's way: the cheese held up, the mouse gives up, hides at 20 s and the level is lost 10 s "
     "later.",
     "Level116", "0 0\n0.5 3\n2 0\n2.5 12\n2.8 0\n", "lose", "对不起，不上当了~"},
    {"12-8: waiting past 30 s gives the mouse back the cheese.", "Level116", "0 0\n", "lose",
     "这还有王法吗!!"},
};

// Every row plays as scripted, and silence never wins: the mouse gets the cheese.
SHOUTY_LEVEL_TABLE(ChapterMouse, kMouseRows);

}  // namespace
