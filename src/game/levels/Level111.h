#pragma once

#include "game/levels/Level109.h"

namespace game {

// Fishing as in level 109, with a catch that does not wriggle: the hero's face shows what he thinks of it.
class Player111 : public Player109 {
protected:
    void FishOk_an() override;
};

}  // namespace game
