#include "LevelRun.h"

namespace {

// Pushing by voice (8-5 to 8-8): any sound pushes, silence throws the pushing away, fifteen pushes in a row
// drop the poop. Seed 1: the mosquito comes at 19 s (8-5: then at 42 s); in 8-6 to 8-8 the fish pass under
// him, swimming left, from 3.9 to 6.2 s and from 19.9 to 22.2 s, and the dog comes at 20 s.
const LevelRow kPushRows[] = {
    {"8-5: push from the start, shouting or talking: the poop drops long before the mosquito comes.",
     "Level97", "0 0\n0.5 3\n", "win", "终于拉出来了，好舒服～"},
    {"8-5: shouting pushes too.", "Level97", "0 0\n0.5 12\n", "win", "终于拉出来了，好舒服～"},
    {"8-5: still pushing when the mosquito comes.", "Level97", "0 0\n12 3\n", "lose", "对不起，我被嘴了~~"},
    {"8-5: a pause throws the pushing away: starting over at 12 s he is still at it when the mosquito comes.",
     "Level97", "0 0\n0.5 3\n7 0\n12 3\n", "lose", "对不起，我被嘴了~~"},
    {"8-5: quiet when the mosquito comes, it flies off; there is time before the next.", "Level97",
     "0 0\n19.6 3\n", "win", "终于拉出来了，好舒服～"},
    {"8-5: the poop out just before the mosquito arrives: it gives up.", "Level97", "0 0\n10.9 3\n", "win",
     "终于拉出来了，好舒服～"},
    {"8-5: the poop out while the mosquito dives at him: too late, the bite comes first.", "Level97",
     "0 0\n11.5 3\n", "lose", "对不起，我被嘴了~~"},

    {"8-6: quiet while the fish pass under him, then push.", "Level98", "0 0\n6.6 3\n", "win",
     "拉出来了，鱼都抢着吃～"},
    {"8-6: pushing as the first fish passes under him: kissed.", "Level98", "0 0\n0.5 3\n", "lose",
     "对不起，我被亲了！"},
    {"8-6: a fish stays a danger after its first turn: kissed on its second way by.", "Level98",
     "0 0\n19.1 3\n", "lose", "对不起，我被亲了！"},
    {"8-6: the mosquito bites with this level's line.", "Level98", "0 0\n12 3\n", "lose",
     "对不起，我被亲了！"},
    {"8-6: the poop out as a fish swims by: it eats the poop, and the win stands.", "Level98", "0 0\n9 3\n",
     "win", "拉出来了，鱼都抢着吃～"},

    {"8-7: quiet while the fish pass, then push: done before the dog.", "Level99", "0 0\n6.6 3\n", "win",
     "赶在狗来之前拉完了～"},
    {"8-7: the fish kisses him, with this level's line.", "Level99", "0 0\n0.5 3\n", "lose",
     "总有刁民窥视我!"},
    {"8-7: waiting: the dog comes.", "Level99", "0 0\n", "lose", "连狗也不放过我!"},

    {"8-8: quiet while the fish pass, then push: done before the dog and the planks.", "Level100",
     "0 0\n6.6 3\n", "win", "拉完了，坑还没塌～"},
    {"8-8: waiting: the planks give way first (seed 5: at 22 s, the dog at 30 s).", "Level100", "0 0\n",
     "lose", "救人啊！狗蛋掉粪坑啦！", 5},
    {"8-8: the dog and the planks due in the same frame (seed 15: both at 20 s): the dog decides.",
     "Level100", "0 0\n", "lose", "连狗也不放过我!", 15},
    {"8-8: the same at 50 s (seed 25).", "Level100", "0 0\n", "lose", "连狗也不放过我!", 25, 60},
};

// Every row plays as scripted, and silence never wins.
SHOUTY_LEVEL_TABLE(ChapterPush, kPushRows);

}  // namespace
