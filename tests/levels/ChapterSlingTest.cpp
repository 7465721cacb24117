#include "LevelRun.h"

namespace {

// Chapter 4: the slingshot (13, 16), the stamps (14) and the stone (15). Each row: the level's idea, then
// this way through.
const LevelRow kSlingRows[] = {
    {"4-1: the first slingshot. The lever in front of it sinks it: jump the lever, walk into the sling, a "
     "short tug (about a second of voice) and silence; after landing walk on through the second lever, "
     "which takes the thorn wall away.",
     "Level13", "0 0\n0.5 12\n0.7 0\n2.0 3\n3.4 0\n4.0 3\n5.0 0\n8 3\n", "win", "轻轻一拉，刚刚好～"},
    {"4-1: walking over the first lever sinks the sling; the hero walks on into the pit.", "Level13",
     "0 0\n0.5 3\n", "lose", "弹弓被我踩没了！"},
    {"4-1: drawing it full, as the help says, smashes him into the thorn wall.", "Level13",
     "0 0\n0.5 12\n0.7 0\n2.0 3\n3.4 0\n4.0 3\n7.0 0\n", "lose", "拉太满，撞墙了！"},
    {"4-1: letting go as soon as the sling is armed drops him short, into the pit.", "Level13",
     "0 0\n0.5 12\n0.7 0\n2.0 3\n3.4 0\n4.0 3\n4.5 0\n8 3\n", "lose", "劲儿太小，掉坑里了！"},
    {"4-2: stamps leap up and slam down in a wave that runs at walking speed. Talk from the first step and "
     "never stop: each one lifts just as he arrives.",
     "Level14", "0 0\n0.5 3\n", "win", "一口气说完，就过去了～"},
    {"4-2: stopping among the stamps, as the help says, gets him flattened.", "Level14",
     "0 0\n0.5 3\n3.0 0\n", "lose", "一犹豫，就被拍扁了！"},
    {"4-2: watching first and setting off late meets the first stamp coming down.", "Level14", "0 0\n1.2 3\n",
     "lose", "一犹豫，就被拍扁了！"},
    {"4-2: jumping all the way is slower than the wave and falls behind it.", "Level14", "0 0\n0.5 12\n",
     "lose", "一犹豫，就被拍扁了！"},
    {"4-2: watching a whole wave from the start and then talking without a stop: the wave comes round "
     "every 3 s, and it is a stop among the stamps that flattens him, not a late start.",
     "Level14", "0 0\n3.5 3\n", "win", "一口气说完，就过去了～"},
    {"4-3: the flag is beyond a thorn field no jump can cross. Say one word to nudge the stone off the "
     "ledge and fall silent: it rolls over the thorns and touches the flag for him.",
     "Level15", "0 0\n0.5 3\n0.8 0\n", "win", "石头替我摸到了旗子～"},
    {"4-3: talking on walks him after the stone, down into the thorns.", "Level15", "0 0\n0.5 3\n", "lose",
     "旗子归石头，不归我！"},
    {"4-3: jumping for the flag, as the help says, falls far short.", "Level15", "0 0\n0.5 12\n0.7 0\n",
     "lose", "旗子归石头，不归我！"},
    {"4-4: the flag is on a pillar behind him, where he can never walk. Wait in silence for the drifting "
     "cloud, hop onto it and ride it back to the flag.",
     "Level16", "0 0\n3.5 12\n3.7 0\n", "win", "搭朵顺风云，回头就到家～"},
    {"4-4: the slingshot, as the help says, only throws him into the thorns.", "Level16",
     "0 0\n0.5 3\n2.0 0\n4.0 3\n6.0 0\n", "lose", "这回弹弓是骗人的！"},
    {"4-4: a short shot into the cloud: sitting in the sling made it soft, so it stops him and lets him "
     "fall through; walking on drops him into the pit.",
     "Level16", "0 0\n0.5 3\n2.0 0\n4.0 3\n4.8 0\n8 3\n", "lose", "云被弹弓吓软了，接不住我！"},
    {"4-4: a shout on the cloud jumps him off it, and the cloud carries him no more: he drops into the pit "
     "(the firm cloud is not to blame, so the end screen's own line).",
     "Level16", "0 0\n3.5 12\n3.7 0\n4.8 12\n5.0 0\n", "lose", ""},
};

// Every row plays as scripted, and silence never wins: the stamps, the stone and the cloud all pass a quiet
// hero by.
SHOUTY_LEVEL_TABLE(ChapterSling, kSlingRows);

}  // namespace
