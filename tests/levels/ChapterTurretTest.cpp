#include "LevelRun.h"

namespace {

// Chapter 7, slots 1 to 4: the turret (25, 26) and the ring of bullets (27, 28). Viruses come from
// directions drawn at random, so the turret's rows hold for the default seed (1); a ring that turns stops
// them from whatever side they come. Each row: the level's idea, then this way through.
const LevelRow kTurretRows[] = {
    {"7-1: the turret spins by itself and a shout fires; a short shout each time the gun points at a "
     "virus, the fourth (with the flag) last.",
     "Level25", "0 0\n4.1 12\n4.3 0\n7.2 12\n7.4 0\n10.48 12\n10.68 0\n14.99 12\n15.19 0\n", "win",
     "打中带旗的，病毒投降了～"},
    {"7-1: holding the shout, as the help says, pins the gun one way; the viruses come from elsewhere.",
     "Level25", "0 0\n0.5 12\n", "lose", "对不起，是我弱~~"},
    {"7-1: three viruses shot, and the one with the flag let through.", "Level25",
     "0 0\n4.1 12\n4.3 0\n7.2 12\n7.4 0\n10.48 12\n10.68 0\n", "lose", "对不起，是我弱~~"},
    {"7-2: speak to turn the gun onto a virus (a shout turns it back), then hush: silence fires. The fifth "
     "virus carries the flag.",
     "Level26", "0 0\n2.5 3\n3.67 0\n5.0 12\n5.27 0\n10.0 3\n11.17 0\n13.0 3\n13.56 0\n", "win",
     "不出声，才开枪～"},
    {"7-2: a held shout to fire, as the help says, only spins it clockwise without a shot.", "Level26",
     "0 0\n0.5 12\n", "lose", "对不起，是我弱~~"},
    {"7-2: level 25's short shouts set it turning and fire wherever the next silence finds it.", "Level26",
     "0 0\n4.1 12\n4.3 0\n7.2 12\n7.4 0\n10.48 12\n10.68 0\n14.99 12\n15.19 0\n", "lose", "对不起，是我弱~~"},
    {"7-3: one voice kept up turns the ring without a stop, and every virus runs into a bullet.", "Level27",
     "0 0\n0.5 3\n", "win", "转起来，一个也别想进来～"},
    {"7-3: a shout kept up turns it the other way, as well.", "Level27", "0 0\n0.5 12\n", "win",
     "转起来，一个也别想进来～"},
    {"7-3: quiet, as the help says: the still ring has gaps.", "Level27", "0 0\n", "lose",
     "子弹圈有缝！我天真！"},
    {"7-3: falling silent before the last virus stops the ring in time to let one through.", "Level27",
     "0 0\n0.5 3\n8 0\n", "lose", "子弹圈有缝！我天真！"},
    {"7-4: the ring turns by itself; one voice kept up keeps it at its widest, where it meets every virus.",
     "Level28", "0 0\n0.5 3\n", "win", "圈子撑得大，病毒进不来～"},
    {"7-4: quiet, as the help says: the ring shrinks into the turret.", "Level28", "0 0\n", "lose",
     "圈缩回去了，病毒进来了！"},
    {"7-4: falling silent halfway lets it shrink in before the last viruses.", "Level28", "0 0\n0.5 3\n8 0\n",
     "lose", "圈缩回去了，病毒进来了！"},
};

// Every row plays as scripted, and silence never wins: the viruses reach a quiet hero.
SHOUTY_LEVEL_TABLE(ChapterTurret, kTurretRows);

}  // namespace
