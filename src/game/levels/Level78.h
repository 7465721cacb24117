#pragma once

#include "game/levels/Level77.h"

namespace game {

// One bun meant for the foot: a soft voice does nothing, only a shout (the loud threshold is 20 here)
// kicks.
class Player78 : public Player77 {
public:
    float MinVolDo() override { return 0; }
    float MaxVolDo() override { return Strike("kick", 1); }
};

}  // namespace game
