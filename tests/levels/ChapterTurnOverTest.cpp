#include "LevelRun.h"

namespace {

// Chapter 11: the hero who walks all the time and whom any sound turns over, floor to ceiling and back; a
// sound reaches him only while he stands on something. Each row: the level's idea, then this way through.
const LevelRow kTurnOverRows[] = {
    {"11-1: up over the pit, through the star, down before the hole in the ceiling, over the risen block, up "
     "over the thorns that pop out of the floor, and upside down into the flag that flies up to meet him.",
     "Level41", "0 0\n0.8 3\n1.1 0\n3.5 3\n3.8 0\n5.7 3\n6.0 0\n", "win", "天翻地覆，终于到了～"},
    {"11-1: in silence he walks into the first pit.", "Level41", "0 0\n", "lose", "喊了也跳不起来，只会翻！"},
    {"11-1: the one shout the help asks for turns him up over the pit, and left up there he walks into the "
     "hole in the ceiling.",
     "Level41", "0 0\n0.8 12\n1.1 0\n", "lose", "翻到天上去了！"},
    {"11-1: back down before the star: the block stays sunk and the trench's thorns get him.", "Level41",
     "0 0\n0.8 3\n1.1 0\n2.0 3\n2.3 0\n", "lose", "没拿星星，石块没升起来！"},
    {"11-1: still on the floor when the thorns pop out of it.", "Level41",
     "0 0\n0.8 3\n1.1 0\n3.5 3\n3.8 0\n", "lose", "地里冒出刺来了！"},
    {"11-1: back down after the thorns: the flag flies up over his head and he walks into the end pit.",
     "Level41", "0 0\n0.8 3\n1.1 0\n3.5 3\n3.8 0\n5.7 3\n6.0 0\n7.0 3\n7.3 0\n", "lose",
     "旗子飞了，没抓住！"},
    {"11-2: one sound just before the hole in the thorny ceiling drops him up through it to the flag.",
     "Level42", "0 0\n2.3 3\n2.6 0\n", "win", "原来出口在天花板上～"},
    {"11-2: keeping quiet, as the help says, walks him into the pit.", "Level42", "0 0\n", "lose",
     "不出声，就掉坑里了！"},
    {"11-2: turned over too early he falls up onto the thorns before the hole,", "Level42",
     "0 0\n1.7 3\n2.0 0\n", "lose", "翻早了，扎到刺上了！"},
    {"11-2: too late onto the thorns past it.", "Level42", "0 0\n2.9 3\n3.2 0\n", "lose",
     "翻晚了，扎到刺上了！"},
    {"11-3: one sound held on from the wall lands him on the bare spots, floor and ceiling by turns, and "
     "last on the flag.",
     "Level43", "0 0\n2.0 3\n", "win", "一口气喊到底～"},
    {"11-3: one short sound at a time, as the help says: he walks on from the bare spot into the thorns.",
     "Level43", "0 0\n2.0 3\n2.3 0\n", "lose", "喊断了，落在刺上了！"},
    {"11-3: a sound held on but let go half way.", "Level43", "0 0\n2.0 3\n4.5 0\n", "lose",
     "喊断了，落在刺上了！"},
    {"11-4: upside down over the hidden thorns, down before the hole in the ceiling, up again before the pit "
     "and on upside down to the flag.",
     "Level44", "0 0\n2.2 3\n2.5 0\n3.9 3\n4.2 0\n", "win", "倒着走，才走得到～"},
    {"11-4: turned back at once, as the help says, onto the thorns hidden in the floor.", "Level44",
     "0 0\n0.8 3\n1.1 0\n", "lose", "地上藏着刺！翻回来就扎到了！"},
    {"11-4: in silence he walks upside down off into the hole and up onto the thorns in the sky.", "Level44",
     "0 0\n", "lose", "掉到天上去了！"},
    {"11-4: turned back up too soon, under the hole.", "Level44", "0 0\n2.2 3\n2.5 0\n3.2 3\n3.5 0\n", "lose",
     "掉到天上去了！"},
    {"11-4: down and never up again: into the pit.", "Level44", "0 0\n2.2 3\n2.5 0\n", "lose",
     "没翻上去，掉坑里了！"},
};

// Every row plays as scripted, and silence never wins: he walks into the first danger, or stands at 11-3's
// wall.
SHOUTY_LEVEL_TABLE(ChapterTurnOver, kTurnOverRows);

}  // namespace
