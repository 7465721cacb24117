#include "LevelRun.h"

namespace {

// The bucket levels (17-5 to 17-8): the hero carries two buckets of dung on a yoke to the office. On a first
// start 17-5 opens with the story of how he got the job and the voice moves him from 25 s; a later start
// skips it.
const LevelRow kRows[] = {
    {"17-5: one steady voice through the story and on: up the slope and in at the office door.", "Level129",
     "0 0\n0.5 3\n", "win", "粪送到了，工钱到手～", 1, 40},
    {"17-5, a later start: a shout walks him as a soft voice does, and never jumps.", "Level129",
     "0 0\n0.5 12\n", "win", "粪送到了，工钱到手～", 1, 15, 1, "flash_129"},
    {"17-5, a later start: stopping and starting on the slope swings the buckets, and they clear it.",
     "Level129", "0 0\n0.5 3\n2.3 0\n2.9 3\n3.3 0\n3.6 3\n", "win", "粪送到了，工钱到手～", 1, 15, 1,
     "flash_129"},
};
SHOUTY_LEVEL_TABLE(ChapterBuckets, kRows);

}  // namespace
