#include "LevelRun.h"

namespace {

// Chapter 5: the rolling hero (17 to 19, and 20 with its bar and the sign to heaven). The voice only
// pushes him, harder the louder, and he rolls on by himself. Each row: the level's idea, then this way
// through.
const LevelRow kRollingRows[] = {
    {"5-1: a thorn pit too wide for a slow roll. Shout all the way to the edge and he flies across.",
     "Level17", "0 0\n0.5 12\n", "win", "喊得越响，滚得越快～"},
    {"5-1: speaking softly, as the help says, rolls him gently off the edge into the pit.", "Level17",
     "0 0\n0.5 3\n", "lose", "滚太慢，掉坑里了！"},
    {"5-1: a short shout and silence: he coasts to the edge too slowly and drops in.", "Level17",
     "0 0\n0.5 12\n0.9 0\n", "lose", "滚太慢，掉坑里了！"},
    {"5-2: the flag is behind him. Under a second of shouting pushes him part way up the hill, and in "
     "silence he rolls back down, past his start, to the flag.",
     "Level18", "0 0\n0.5 12\n1.35 0\n", "win", "往前滚，是为了往回滚～"},
    {"5-2: shouting him over the top, as the help says, drops him into the thorns.", "Level18",
     "0 0\n0.5 12\n", "lose", "翻过山，全是刺！"},
    {"5-3: the flag is in the cave under the far side of the gap. A soft voice drops him in and rolls him "
     "to it.",
     "Level19", "0 0\n0.5 3\n", "win", "慢慢滚，掉进洞里才对～"},
    {"5-3: shouting, as the help says and as in 5-1, flies him over the cave onto the road and on into the "
     "thorns.",
     "Level19", "0 0\n0.5 12\n", "lose", "冲过头，掉刺里了！"},
    {"5-4: a little voice rolls him into the dip, where he comes to rest at the sign; a scream there lifts "
     "him into heaven, 8.5 s later a win.",
     "Level20", "0 0\n0.5 3\n2.0 0\n4.5 45\n", "win", "喊破喉咙，上了天堂～"},
    {"5-4: an ordinary shout at the sign is not enough: it only pushes him on into the spinning bar.",
     "Level20", "0 0\n0.5 3\n2.0 0\n4.5 12\n", "lose", "被风车拍飞了！"},
    {"5-4: just short of a scream (39) at the sign does the same.", "Level20", "0 0\n0.5 3\n2.0 0\n4.5 39\n",
     "lose", "被风车拍飞了！"},
    {"5-4: rushing past the bar, as the help says, gets him swatted.", "Level20", "0 0\n0.5 12\n", "lose",
     "被风车拍飞了！"},
};

// Every row plays as scripted, and silence never wins: a quiet ball never moves.
SHOUTY_LEVEL_TABLE(ChapterRolling, kRollingRows);

}  // namespace
