#include "LevelRun.h"

namespace {

// Sounds a second and a half long with a second's quiet between them: the stream never gets far.
constexpr const char* kBursts =
    "0 0\n0.5 3\n2 0\n3 3\n4.5 0\n5.5 3\n7 0\n8 3\n9.5 0\n10.5 3\n12 0\n13 3\n14.5 0\n15.5 3\n17 0\n18 3\n"
    "19.5 0\n20.5 3\n22 0\n23 3\n24.5 0\n25.5 3\n27 0\n28 3\n29.5 0\n30.5 3\n32 0\n33 3\n34.5 0\n";
// One long sound with a half-second breath every four seconds, as a real voice keeps it up.
constexpr const char* kBreathing =
    "0 0\n0.5 3\n4.5 0\n5 3\n9 0\n9.5 3\n13.5 0\n14 3\n18 0\n18.5 3\n22.5 0\n23 3\n27 0\n27.5 3\n31.5 0\n32 "
    "3\n";

// Peeing by voice (1-5 to 1-8): the stream flows all the time and a kept-up sound, soft or loud, sends it
// farther and steeper. Each row: the level's idea, then this way through.
const LevelRow kPeeRows[] = {
    {"1-5: the ant sniffs about at the far end of the stream's reach before it marches on the sweet. One "
     "long sound keeps the stream there and drowns it.",
     "Level69", "0 0\n0.5 3\n", "win", "蚂蚁淹晕了，糖还是我的～"},
    {"1-5: a shout does no more than speaking, and breathing now and then does no harm.", "Level69",
     kBreathing, "win", "蚂蚁淹晕了，糖还是我的～"},
    {"1-5: short sounds never reach the ant; it gets the sweet.", "Level69", kBursts, "lose",
     "对不起，是我不会尿~"},
    {"1-5: one short shout, then nothing.", "Level69", "0 0\n0.5 12\n1.5 0\n", "lose", "对不起，是我不会尿~"},

    {"1-6: the ant is too strong to drown on its way home; one long sound digs the soft pit by its hill "
     "and it falls in.",
     "Level70", "0 0\n0.5 3\n", "win", "挖个坑，蚂蚁自己跳进去了～"},
    {"1-6: short sounds only wet the hard pits near the hero.", "Level70", kBursts, "lose", "是我不够坑~"},
    {"1-6: a long sound begun too late: the pit is not deep yet when the ant walks over it.", "Level70",
     "0 0\n9 3\n", "lose", "是我不够坑~"},

    {"1-7: the flower stands on a cliff top at the end of the stream's reach; one long sound waters it "
     "until it opens.",
     "Level71", "0 0\n0.5 3\n", "win", "一泡尿浇开一朵花～"},
    {"1-7: with breaths it still grows in time.", "Level71", kBreathing, "win", "一泡尿浇开一朵花～"},
    {"1-7: shorter streams splash on the cliff face until the time is up.", "Level71", kBursts, "lose",
     "对不起，是我尿不够"},

    {"1-8: quiet while the cloud drifts in, then one long sound: the stream reaches the cloud over the "
     "flower and the rain grows it.",
     "Level72", "0 0\n3 3\n", "win", "求雨成功，花开啦～"},
    {"1-8: a long sound from the start hits the cloud before it is over the flower: it rains beside it.",
     "Level72", "0 0\n0.5 3\n", "lose", "我就是天真~~"},
    {"1-8: watering the flower with short sounds empties the bladder.", "Level72", kBursts, "lose",
     "对不起，我没niao了"},
};

// Every row plays as scripted, and silence never wins: the quiet stream dribbles at the hero's feet.
SHOUTY_LEVEL_TABLE(ChapterPee, kPeeRows);

}  // namespace
