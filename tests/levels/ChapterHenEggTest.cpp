#include "LevelRun.h"

namespace {

// The hen and her egg (15-5 to 15-8). From x -1 on the hen flies at a hero who walks and flees one who
// leaps; from 15-6 on, her flight leaves the egg alone and is lost, and the egg in the nest short of her
// hatches under a hero who makes a sound on it without a break (about 8 s). In 15-7 a dragonfly resting
// over the egg wakes at 5 s, roams from 10 s and pesters a hatching hero from 15 s; the hen eats it at
// about 20 s. In 15-8 an eagle takes his chick; left alone, the egg hatches by itself at 60 s. Most rows
// are a later play, the intro (4.5 s, once for the four) seen.
const LevelRow kHenEggRows[] = {
    {"15-5: a few steps, then a leap at the hen: she flies off.", "Level125",
     "0 0\n0.5 3\n0.7 0\n1 12\n1.3 0\n", "win", "吓跑鸡婆，一跳而过～", 1, 40, 1, "said125"},
    {"15-5: the first play: the intro, then a shout from where he stands.", "Level125", "0 0\n5 12\n5.3 0\n",
     "win", "吓跑鸡婆，一跳而过～"},
    {"15-5: walking up to her, she flies at him.", "Level125", "0 0\n0.5 3\n", "lose", "鸡婆，我错了！", 1,
     40, 1, "said125"},

    {"15-6: walk onto the egg and keep talking: the chick hatches.", "Level126", "0 0\n0.5 3\n", "win",
     "一口气孵出了小鸡～", 1, 40, 1, "said125"},
    {"15-6: a shout on the egg hatches as well as a word, a pause starts over, and he still gets there.",
     "Level126", "0 0\n0.5 3\n3 0\n3.3 12\n14 0\n", "win", "一口气孵出了小鸡～", 1, 40, 1, "said125"},
    {"15-6: 15-5's leap frightens her off her egg.", "Level126", "0 0\n0.5 12\n0.8 0\n", "lose",
     "鸡婆吓跑了,谁来孵蛋啊!", 1, 40, 1, "said125"},

    {"15-7: onto the egg, quiet until the dragonfly has woken and gone at 5 s, then hatch.", "Level127",
     "0 0\n0.5 3\n0.8 0\n5.5 3\n14 0\n", "win", "蜻蜓来了就闭嘴，小鸡孵出来了～", 1, 40, 1, "said125"},
    {"15-7: quiet until the hen has eaten the dragonfly, then hatch.", "Level127",
     "0 0\n0.5 3\n0.8 0\n21 3\n", "win", "蜻蜓来了就闭嘴，小鸡孵出来了～", 1, 40, 1, "said125"},
    {"15-7: 15-6's way: hatching as the dragonfly wakes over him.", "Level127", "0 0\n0.5 3\n", "lose",
     "对不起,总有刁民骚扰我", 1, 40, 1, "said125"},
    {"15-7: hatching as the roaming dragonfly comes by.", "Level127", "0 0\n0.5 3\n0.8 0\n15.5 3\n", "lose",
     "对不起,总有刁民骚扰我", 1, 40, 1, "said125"},
    {"15-7: the leap at the hen.", "Level127", "0 0\n0.5 12\n0.8 0\n", "lose", "鸡婆吓跑了,谁来孵蛋啊!", 1,
     40, 1, "said125"},

    {"15-8: waiting a minute in silence: the hen's own chick hatches.", "Level128", "0 0\n", "win",
     "不孵才对，鸡婆的小鸡自己出来了～", 1, 80, 1, "said125"},
    {"15-8: the first play waits the same minute, the intro within it.", "Level128", "0 0\n", "win",
     "不孵才对，鸡婆的小鸡自己出来了～", 1, 80},
    {"15-8: 15-7's way: the eagle takes his chick.", "Level128", "0 0\n0.5 3\n0.8 0\n5.5 3\n14 0\n", "lose",
     "妈呀,一定是开发者的错!", 1, 40, 1, "said125"},
    {"15-8: the leap at the hen.", "Level128", "0 0\n0.5 12\n0.8 0\n", "lose", "鸡婆吓跑了,谁来孵蛋啊!", 1,
     40, 1, "said125"},
};

// Every row plays as scripted. Silence never wins 15-5 to 15-7; in 15-8 waiting is the answer.
SHOUTY_LEVEL_ROWS(ChapterHenEgg, kHenEggRows);
INSTANTIATE_TEST_SUITE_P(ChapterHenEgg, SilenceNeverWins,
                         ::testing::Values("Level125", "Level126", "Level127"));

}  // namespace
