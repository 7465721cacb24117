#pragma once

#include "game/screens/World.h"

namespace game {

// Level 14's world: the big blocks under "bigs" leap up and come back down, one after another, in a wave
// that runs to the right.
class World14 : public World {
protected:
    void Awake() override;
};

}  // namespace game
