#include "LevelRun.h"

namespace {

// Chapter 12: the hero who replays what he heard. The first visit of each level opens with the camera
// showing the way to the flag (9 s), so the voices start after it; then the level records from the first
// sound to a pause of 1.2 s, and he replays it. Each row: the level's idea, then this way through.
const LevelRow kRecorderRows[] = {
    {"12-1: one long say: replayed, it walks him through the lever, which slides the flag's island over, and "
     "on to the flag.",
     "Level45", "0 0\n9.5 3\n14 0\n", "win", "他学我说话，一步不差～"},
    {"12-1: played again, the camera shows the way no more and the recording starts at once.", "Level45",
     "0 0\n0.5 3\n5 0\n", "win", "他学我说话，一步不差～", 1, 40, 1, "flash_Level45"},
    {"12-1: too short a say stops him on the way, a second after the replay.", "Level45",
     "0 0\n9.5 3\n11 0\n", "lose", "说得太少，我走不到！"},
    {"12-1: the shout the help asks for, as he comes to the lever, jumps him over it; the island never "
     "comes.",
     "Level45", "0 0\n9.5 3\n10.4 12\n10.7 3\n14 0\n", "lose", "没碰机关，掉坑里了！"},
    {"12-1: talking on without a pause: after 20 s he can't keep it all, and the try ends.", "Level45",
     "0 0\n9.5 3\n", "lose", "说太久了，我记不住啦！"},
    {"12-2: a shout as he nears the lever hanging in the air jumps him through it; the talking walks him on "
     "to the flag.",
     "Level46", "0 0\n9.5 3\n10.5 12\n10.8 3\n15 0\n", "win", "喊一声，够着了～"},
    {"12-2: walking under the lever, as the help says, leaves the island where it is.", "Level46",
     "0 0\n9.5 3\n15 0\n", "lose", "没碰着机关，掉坑里了！"},
    {"12-3: a scream as he nears the ledge jumps him up onto it; the talking walks him on to the flag.",
     "Level47", "0 0\n9.5 3\n10.3 45\n10.6 3\n13.5 0\n", "win", "喊得越响，跳得越高～"},
    {"12-3: the shout the help asks for only bumps him against the face.", "Level47",
     "0 0\n9.5 3\n10.3 12\n10.6 3\n13.5 0\n", "lose", "喊得不够响，跳不上去！"},
    {"12-4: through the lever on the floor, a shout to jump through the one in the air, and on to the flag.",
     "Level48", "0 0\n9.5 3\n11.4 12\n11.7 3\n15.5 0\n", "win", "两个机关，一个都不能少～"},
    {"12-4: jumping the first lever, as the help says, leaves the island half way.", "Level48",
     "0 0\n9.5 3\n9.8 12\n10.1 3\n11.3 12\n11.6 3\n15.5 0\n", "lose", "机关少碰了一个，掉坑里了！"},
    {"12-4: walking under the second one does the same.", "Level48", "0 0\n9.5 3\n15.5 0\n", "lose",
     "机关少碰了一个，掉坑里了！"},
};

// Every row plays as scripted, and silence never wins: nothing is recorded and he never moves.
SHOUTY_LEVEL_TABLE(ChapterRecorder, kRecorderRows);

}  // namespace
