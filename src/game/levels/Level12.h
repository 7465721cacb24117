#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level9.h"

namespace game {

// The flapping hero of a level that cheats: a block of the floor shoots up as he passes, and the goal
// runs away when he comes near it.
class Player12 : public Player9 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kGround4{"world/grounds/1/ground4"};
    static constexpr engine::NodePath kTarget{"world/grounds/2/target"};
    static constexpr engine::NodePath kMoveGround{"moveGround_trigger"};
    static constexpr engine::NodePath kMoveTarget{"moveTarget_trigger"};
    static constexpr engine::NodePath kNeeds[] = {kGround4, kTarget, kMoveGround, kMoveTarget};

    void OnTriggerEnter(const engine::Contact& c) override;
};

}  // namespace game
