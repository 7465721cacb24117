#pragma once

#include "game/levels/Level109.h"

namespace game {

// Fishing as in level 111 (its own pond and catch): the hero's face shows the catch.
class Player112 : public Player109 {
protected:
    void FishOk_an() override;
};

}  // namespace game
