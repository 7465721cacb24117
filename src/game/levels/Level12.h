#pragma once

#include "game/levels/Level9.h"

namespace game {

// The flapping hero of a level that cheats: a block of the floor shoots up as he passes, and the goal
// runs away when he comes near it.
class Player12 : public Player9 {
public:
    void OnTriggerEnter(const engine::Contact& c) override;
};

}  // namespace game
