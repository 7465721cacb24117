#include "LevelRun.h"

namespace {

// Chapter 14: the hero who cannot walk; a normal sound does nothing, a loud one hops him. Each row: the
// level's idea, then this way through.
const LevelRow kJumpRows[] = {
    {"14-1: a shout kept up hops him away from the roller, onto the stone that drops into the pit as he "
     "lands before it, and on to the flag.",
     "Level53", "0 0\n0.5 12\n", "win", "不会走路，跳着也能到～"},
    {"14-1: talking, as the help says, moves nothing: the roller gets him.", "Level53", "0 0\n0.5 3\n",
     "lose", "说话走不了，只能跳！我天真！"},
    {"14-1: one hop and silence: the roller catches up at the pit.", "Level53", "0 0\n0.5 12\n0.7 0\n",
     "lose", "说话走不了，只能跳！我天真！"},
    {"14-2: a scream hops him over the ice and the whole pit.", "Level54", "0 0\n0.5 45\n0.8 0\n", "win",
     "喊得越响，跳得越远！"},
    {"14-2: a gentle hop onto the ice, as the help says: it breaks.", "Level54", "0 0\n0.5 12\n0.8 0\n",
     "lose", "冰太薄了，要跳远一点！我天真！"},
    {"14-2: louder than a shout, but not loud enough: short of the far side.", "Level54",
     "0 0\n0.5 26\n0.8 0\n", "lose", "喊得不够响，跳不过去！我天真！"},
    {"14-3: a hop onto the bar, a ride, and a second hop up onto the shelf before the thorns.", "Level55",
     "0 0\n0.5 12\n0.8 0\n4.9 12\n5.2 0\n", "win", "该下车时就下车～"},
    {"14-3: staying on the bar, as the help says, rides him into the thorns.", "Level55",
     "0 0\n0.5 12\n0.8 0\n", "lose", "坐过站了！我天真！"},
    {"14-3: hopping off too late, at the thorns.", "Level55", "0 0\n0.5 12\n0.8 0\n5.6 12\n5.9 0\n", "lose",
     "坐过站了！我天真！"},
    {"14-4: one hop onto the soft cloud and silence: it lets him through, down to the flag.", "Level56",
     "0 0\n0.5 12\n0.8 0\n", "win", "云是软的，停下来就掉下去～"},
    {"14-4: hopping on without a stop, as the help says, ends in the thunder cloud.", "Level56",
     "0 0\n0.5 12\n", "lose", "一直跳，跳进了雷云！我天真！"},
};

// Every row plays as scripted. In silence nothing moves him and nothing wins for him.
SHOUTY_LEVEL_TABLE(ChapterJump, kJumpRows);

}  // namespace
