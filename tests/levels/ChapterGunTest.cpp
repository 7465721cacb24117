#include "LevelRun.h"

namespace {

// The shot by voice (6-5 to 6-7): after the talk the gun is ready for a moment, and the first loud moment
// after a quieter one fires it. Each row: the level's idea, then this way through.
const LevelRow kGunRows[] = {
    {"6-5: the camera swings to the rival; a short shout once it is there fires first.", "Level89",
     "0 0\n5 12\n5.3 0\n", "win", "比我快？下辈子吧～"},
    {"6-5: as soon as the swing ends is not too soon.", "Level89", "0 0\n4.6 12\n4.85 0\n", "win",
     "比我快？下辈子吧～"},
    {"6-5: silence.", "Level89", "0 0\n", "lose", "我去!"},
    {"6-5: a shout begun in the talk and held through the swing never fires.", "Level89",
     "0 0\n3.5 12\n7 0\n", "lose", "我去!"},
    {"6-5: two seconds after the swing began is too late.", "Level89", "0 0\n6.3 12\n6.55 0\n", "lose",
     "我去!"},

    {"6-6: the man walks up as the talk ends; a shout at that very moment shoots him.", "Level90",
     "0 0\n4.4 12\n4.7 0\n", "win", "说开枪就开枪，我说到做到！"},
    {"6-6: a moment later the voice is off, and he cannot bring himself to shoot.", "Level90",
     "0 0\n4.6 12\n4.85 0\n", "lose", "对不起，我下不了手~"},
    {"6-6: a shout begun before the gun was ready fires nothing.", "Level90", "0 0\n4 12\n5 0\n", "lose",
     "对不起，我下不了手~"},

    {"6-7: a shout as the knife man catches his knife shoots him before he arrives.", "Level91",
     "0 0\n4.75 12\n5 0\n", "win", "飞刀再快，也快不过子弹～"},
    {"6-7: silence: he is stabbed.", "Level91", "0 0\n", "lose", "对不起,我被yin了!"},
    {"6-7: a shout begun while the knife is in the air fires nothing.", "Level91", "0 0\n4.5 12\n5.2 0\n",
     "lose", "对不起,我被yin了!"},
    {"6-7: once he has arrived it is too late.", "Level91", "0 0\n5.05 12\n5.3 0\n", "lose",
     "对不起,我被yin了!"},
};

SHOUTY_LEVEL_TABLE(ChapterGun, kGunRows);

// 6-8 is won by waiting: the gun is ready all along and any shot loses in the end.
const LevelRow kEmperorRows[] = {
    {"6-8: bearing the beating without a sound: the men give up and kneel.", "Level92", "0 0\n", "win",
     "以德服人，万民臣服～"},
    {"6-8: a shout in the opening talk fires nothing: the gun is not ready yet.", "Level92",
     "0 0\n1 12\n1.3 0\n", "win", "以德服人，万民臣服～"},
    {"6-8: one shot during the beating, and the men never give up.", "Level92", "0 0\n8 12\n8.3 0\n", "lose",
     "总有刁民想害朕!"},
};

SHOUTY_LEVEL_ROWS(ChapterEmperor, kEmperorRows);

}  // namespace
