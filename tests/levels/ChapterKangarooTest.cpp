#include "LevelRun.h"

namespace {

// The boxing kangaroo (16-5 to 16-8): a loud voice punches, later dodges or startles, instead of jumping.
// Each row: the level's idea, then this way through. A first play sees each level's intro.
const LevelRow kKangarooRows[] = {
    {"16-5: walk up, stop a little way off and shout: the long punch lands and the kangaroo bounds off.",
     "Level133", "0 0\n7.5 3\n8.0 0\n8.6 12\n8.9 0\n", "win", "保持距离，一拳制胜～"},
    {"16-5: a punch thrown on the move lands too, and the slide after it towards the kangaroo changes "
     "nothing.",
     "Level133", "0 0\n7.5 3\n8.25 12\n8.55 0\n", "win", "保持距离，一拳制胜～"},
    {"16-5: on a later try there is no intro, and the same way wins at once.", "Level133",
     "0 0\n0.5 3\n1.0 0\n1.6 12\n1.9 0\n", "win", "保持距离，一拳制胜～", 1, 40, 1, "flash_133"},
    {"16-5: walking right up to it, as the help says: it hops at him first.", "Level133", "0 0\n7.5 3\n",
     "lose", "对不起，我错了!"},
    {"16-5: stopping too far off, the punch reaches nothing.", "Level133",
     "0 0\n7.5 3\n7.7 0\n8.6 12\n8.9 0\n", "lose", "打空气干嘛"},
    {"16-5: a shout never jumps: from the start it is a punch at thin air.", "Level133",
     "0 0\n7.5 12\n7.8 0\n", "lose", "打空气干嘛"},

    {"16-6: the punch lands; silence while the kangaroo gets ready, then a word as soon as it has hopped "
     "in: he hops back and its glove misses.",
     "Level134", "0 0\n4.5 3\n5.0 0\n5.6 12\n5.9 0\n7.9 3\n8.2 0\n", "win", "等它扑过来再躲～"},
    {"16-6: the dodge still works just before the glove comes.", "Level134",
     "0 0\n4.5 3\n5.0 0\n5.6 12\n5.9 0\n8.2 3\n8.5 0\n", "win", "等它扑过来再躲～"},
    {"16-6: a word while it gets ready, as the help says: the dodge is gone for this bout.", "Level134",
     "0 0\n4.5 3\n5.0 0\n5.6 12\n5.9 0\n7.2 3\n7.5 0\n7.9 3\n8.2 0\n", "lose", "对不起，我大意了~"},
    {"16-6: keeping silent through its blow.", "Level134", "0 0\n4.5 3\n5.0 0\n5.6 12\n5.9 0\n", "lose",
     "对不起，我大意了~"},
    {"16-6: walking right up to it still gets him hopped at.", "Level134", "0 0\n4.5 3\n", "lose",
     "对不起，我错了!"},

    {"16-7: three bouts of punch and dodge, and the big kangaroo comes while he gloats: he can't get away, "
     "and is kicked.",
     "Level135",
     "0 0\n4.5 3\n5.0 0\n5.6 12\n5.9 0\n7.9 3\n8.6 0\n11.5 3\n11.8 0\n12.3 12\n12.6 0\n16.9 3\n17.6 0\n"
     "18.4 3\n18.7 0\n19.2 12\n19.5 0\n",
     "lose", "对不起,我错了！！"},
    {"16-7: the same voice on the next try: his first step sends the little one off, the camera stops, "
     "and his next words walk him off the left of the screen before the big one comes into view.",
     "Level135",
     "0 0\n4.5 3\n5.0 0\n5.6 12\n5.9 0\n7.9 3\n8.6 0\n11.5 3\n11.8 0\n12.3 12\n12.6 0\n16.9 3\n17.6 0\n"
     "18.4 3\n18.7 0\n19.2 12\n19.5 0\n",
     "win", "打不过，跑还不会吗～", 1, 80, 2},
    {"16-7: a later try, walking back off the screen.", "Level135", "0 0\n0.5 3\n0.8 0\n3.0 3\n3.8 0\n",
     "win", "打不过，跑还不会吗～", 1, 40, 1, "flash_135,said_135"},
    {"16-7: a later try, standing where he is: the big one comes into view, he freezes and is kicked.",
     "Level135", "0 0\n0.5 3\n0.8 0\n", "lose", "对不起,我错了！！", 1, 40, 1, "flash_135,said_135"},
    {"16-7: the first bout's blow, answered too early.", "Level135",
     "0 0\n4.5 3\n5.0 0\n5.6 12\n5.9 0\n7.2 3\n7.5 0\n", "lose", "对不起，我大意了~"},
    {"16-7: walking right up to it.", "Level135", "0 0\n4.5 3\n", "lose", "对不起,大意了~"},

    {"16-8: not a step: a scream, and his body vanishes; the startled kangaroo bounds off.", "Level136",
     "0 0\n2.5 45\n2.8 0\n", "win", "吓跑袋鼠，不用动手～"},
    {"16-8: a single step, as the help says, brings the big kangaroo into view.", "Level136",
     "0 0\n2.5 3\n2.6 0\n", "lose", "对不起,路过,,"},
    {"16-8: a shout is not loud enough and does nothing; a scream after it still wins.", "Level136",
     "0 0\n2.5 12\n2.8 0\n3.5 45\n3.8 0\n", "win", "吓跑袋鼠，不用动手～"},
};

// Every row plays as scripted, and silence never wins: the kangaroo never leaves by itself.
SHOUTY_LEVEL_TABLE(ChapterKangaroo, kKangarooRows);

}  // namespace
