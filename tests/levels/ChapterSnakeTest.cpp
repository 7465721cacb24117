#include "LevelRun.h"

namespace {

// A second of sound, a second of quiet: each quiet lets the snake go, and it is home before long.
constexpr const char* kBursts =
    "0 0\n0.5 3\n1.5 0\n2.5 3\n3.5 0\n4.5 3\n5.5 0\n6.5 3\n7.5 0\n8.5 3\n9.5 0\n10.5 3\n11.5 0\n";
// 5-8 with seed 1: the snake rears up at 12 s and at 22.9 s; a short shout 0.3 s into each jumps him
// clear, and speaking on walks him back to it.
constexpr const char* kDodging = "0 0\n0.5 3\n12.3 12\n12.55 3\n23.2 12\n23.45 3\n";

// Dragging the snake by voice (5-5 to 5-8): it crawls home to the right edge, sound walks the hero to it
// and drags it back by the tail, silence lets go. Each row: the level's idea, then this way through.
const LevelRow kSnakeRows[] = {
    {"5-5: one sound kept up walks him to the snake and drags it back to his start.", "Level85",
     "0 0\n0.5 3\n", "win", "抓住尾巴拖回来，蛇也怕我～"},
    {"5-5: in silence the snake crawls into its burrow.", "Level85", "0 0\n", "lose", "对不起，让你回家了!"},
    {"5-5: every quiet second lets it go, and it crawls off faster from farther back.", "Level85", kBursts,
     "lose", "对不起，让你回家了!"},

    {"5-6: the sound goes on once the snake is back: held two seconds more, it is caught.", "Level86",
     "0 0\n0.5 3\n", "win", "拖回来还得按住，蛇老实了～"},
    {"5-6: stopping as soon as it is back, as 5-5 taught, lets it go home.", "Level86", "0 0\n0.5 3\n5.8 0\n",
     "lose", "对不起，让你回家了!"},

    {"5-7: holding it a minute and two seconds more tires the snake to death.", "Level87", "0 0\n0.5 3\n",
     "win", "坚持一分钟，蛇累死了～", 1, 80},
    {"5-7: a breath now and then costs nothing as long as he takes it again.", "Level87",
     "0 0\n0.5 3\n30 0\n30.4 3\n59 0\n59.4 3\n", "win", "坚持一分钟，蛇累死了～", 1, 80},
    {"5-7: giving up after ten seconds lets it go home.", "Level87", "0 0\n0.5 3\n10 0\n", "lose",
     "对不起，让你回家了!", 1, 80},

    {"5-8: a short shout as the snake rears up jumps him clear of each bite; then he takes it again.",
     "Level88", kDodging, "win", "想咬我？累死你～"},
    {"5-8: holding on through the bite.", "Level88", "0 0\n0.5 3\n", "lose", "小样，竟敢咬我!!!"},
    {"5-8: letting go as it rears up is not enough: standing beside it, he is bitten all the same.",
     "Level88", "0 0\n0.5 3\n12.2 0\n", "lose", "小样，竟敢咬我!!!"},
    {"5-8: a shout before he is beside the snake is a jump for nothing.", "Level88", "0 0\n0.5 12\n0.8 0\n",
     "lose", "对不起，我神经了~"},
};

// Every row plays as scripted, and silence never wins: the snake gets home.
SHOUTY_LEVEL_TABLE(ChapterSnake, kSnakeRows);

}  // namespace
