/*
 * Turns the piece of ground under the hero by voice. Silence kills the running tween and sets
 * begin; the first sound after it clears begin and starts one long linear turn, so that sound
 * alone picks the direction.
 */
#include "game/levels/Level61.h"

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

Node* Player61::GetRoteGround() {
    const auto hit = engine::Physics::Raycast(*scene(), node()->Position().xy(), {0, -1}, kRayLength,
                                              engine::Layers::Mask({"Ground"}));
    return hit && hit->node && hit->node->name == kRoteName ? hit->node : nullptr;
}

void Player61::RotBar(int type) {
    roteGround = GetRoteGround();
    if (type == 0) {
        // The turn runs until the next silence, even if he has slid off the piece it turns by then.
        Tween::Kill(turning);
        turning = {};
        if (roteGround) Tween::Kill(roteGround);
        return;
    }
    if (!roteGround) return;
    turning = roteGround;
    // One whole turn is added to the angle the piece has now. Sound kept up beyond the 90 seconds
    // starts no second turn, since begin stays false until silence.
    Tween::Rotate(roteGround, static_cast<float>(type) * 360, kTurnTime, engine::RotateMode::Add)
        .SetEase(engine::Ease::Linear);
}

float Player61::MuteDo() {
    begin = true;
    RotBar(0);
    return 0;
}

float Player61::MinVolDo() {
    if (begin) {
        // Cleared even when RotBar finds no piece under him, so a sound begun in the air is used
        // up.
        begin = false;
        RotBar(1);
    }
    return 0;
}

float Player61::MaxVolDo() {
    if (begin) {
        begin = false;
        RotBar(-1);
    }
    return 0;
}

}  // namespace game
