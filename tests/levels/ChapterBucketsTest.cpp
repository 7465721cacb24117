#include "LevelRun.h"

namespace {

// The bucket levels (17-5 to 17-8): the hero carries two buckets of dung on a yoke to the office. On a first
// start 17-5 opens with the story of how he got the job and the voice moves him from 25 s, 17-6 with the new
// job from 10 s, 17-7 and 17-8 with his one line from 3 s; a later start skips it.
// 17-6: four shouts throw at speed 9 into the near bucket, four screams at 11 into the far one.
constexpr const char* kBucketsFill130 = "0 0\n0.5 12\n4.3 45\n8.2 0\n";
const LevelRow kBucketsRows[] = {
    {"17-5: one steady voice through the story and on: up the slope and in at the office door.", "Level129",
     "0 0\n0.5 3\n", "win", "粪送到了，工钱到手～", 1, 40},
    {"17-5, a later start: a shout walks him as a soft voice does, and never jumps.", "Level129",
     "0 0\n0.5 12\n", "win", "粪送到了，工钱到手～", 1, 15, 1, "flash_129"},
    {"17-5, a later start: stopping and starting on the slope swings the buckets, and they clear it.",
     "Level129", "0 0\n0.5 3\n2.3 0\n2.9 3\n3.3 0\n3.6 3\n", "win", "粪送到了，工钱到手～", 1, 15, 1,
     "flash_129"},

    {"17-6: four shouts fill the near bucket and four screams the far one, after the talk.", "Level130",
     "0 0\n10.5 12\n14.3 45\n18.2 0\n", "win", "两桶装满，一坨不洒～", 1, 30},
    {"17-6, a later start: the same throws at once.", "Level130", kBucketsFill130, "win",
     "两桶装满，一坨不洒～", 1, 15, 1, "flash_130"},
    {"17-6: a voice between a shout and a scream throws between the buckets.", "Level130",
     "0 0\n0.5 30\n0.8 0\n", "lose", "用错那么一丢丢力", 1, 15, 1, "flash_130"},
    {"17-6: the loudest voice throws past the far bucket.", "Level130", "0 0\n0.5 60\n0.8 0\n", "lose",
     "用错那么一丢丢力", 1, 15, 1, "flash_130"},

    {"17-7: the buckets filled as in 17-6, then picked up and carried to the office with one steady voice.",
     "Level131", "0 0\n3.5 12\n7.3 45\n11.2 0\n14 3\n", "win", "装满挑走，一气呵成～", 1, 30},
    {"17-7, a later start: a soft voice first does nothing; the throws, the pick-up and the walk win.",
     "Level131", "0 0\n0.5 3\n2 12\n5.8 45\n9.7 3\n", "win", "装满挑走，一气呵成～", 1, 25, 1, "flash_131"},
    {"17-7: a lump thrown between the buckets.", "Level131", "0 0\n3.5 30\n3.8 0\n", "lose",
     "为了梦想，add oil!", 1, 15},
};
SHOUTY_LEVEL_TABLE(ChapterBuckets, kBucketsRows);

// 17-8, the last level, is won by not doing the job: after the same throws and the walk to the office (the
// panel up at 29 s on a later start), every choice loses.
constexpr const char* kBucketsJob132 = "0 0\n0.5 12\n4.3 45\n8.2 0\n11.2 3\n";
const LevelRow kBucketsWaitingRows[] = {
    {"17-8: silence: seventy seconds with the job not done, and the man sends him home.", "Level132", "0 0\n",
     "win", "不干活，也是一种智慧～", 1, 80},
    {"17-8, a later start: the near bucket filled, the far one not: the job is not done, and waiting wins.",
     "Level132", "0 0\n0.5 12\n4.3 0\n", "win", "不干活，也是一种智慧～", 1, 80, 1, "flash_131"},
    {"17-8, a later start: the job done; eating it loses.", "Level132", kBucketsJob132, "lose",
     "唉，屎事难料!", 1, 60, 1, "flash_131", "29 click Canvas/endChoose/eat\n"},
    {"17-8, a later start: the job done; carrying it back, he is robbed on the way.", "Level132",
     kBucketsJob132, "lose", "唉，屎事难料!", 1, 60, 1, "flash_131", "29 click Canvas/endChoose/back\n"},
    {"17-8, a later start: refusing only brings the question back; then eating it loses.", "Level132",
     kBucketsJob132, "lose", "唉，屎事难料!", 1, 70, 1, "flash_131",
     "29 click Canvas/endChoose/over\n34 click Canvas/endChoose/eat\n"},
    {"17-8: a lump on the ground loses, as in 17-7.", "Level132", "0 0\n3.5 30\n3.8 0\n", "lose",
     "为了梦想，add oil!", 1, 15},
};
SHOUTY_LEVEL_ROWS(ChapterBucketsWaiting, kBucketsWaitingRows);

}  // namespace
