/*
 * Moves a character by setting its body's velocity, and only while a short ray finds ground below.
 * Start must run first: until then rig is empty and neither Walk nor Jump moves anything. It
 * copies player and world from Globe, so those must be set earlier.
 */
#include "game/hero/GameSprite.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "game/core/Globe.h"

namespace game {

void GameSprite::Start() {
    rig = node()->GetComponent<engine::Body>();
    player = Globe::player;
    world = Globe::world;
    engine::Log::Write("sprite start");
}

// The ray starts at the node's position and reaches 0.1 down, so that point must sit at the feet.
bool GameSprite::AtGround() {
    return engine::Physics::Raycast(*scene(), node()->Position().xy(), {0, -1}, 0.1f,
                                    engine::Layers::Mask({"Ground"}))
        .has_value();
}

void GameSprite::Walk(float speed) {
    if (AtGround())
        if (engine::Body* b = rig.Get()) b->SetVelocity({speed, 0});
}

// False in the air or without a body. Speed 10 at 60 degrees gives about (5, 8.66).
bool GameSprite::Jump(float speed, float ang) {
    if (!AtGround()) return false;
    engine::Body* b = rig.Get();
    if (!b) return false;
    const float a = ang * engine::kDeg2Rad;
    b->SetVelocity({std::cos(a) * speed, std::sin(a) * speed});
    return true;
}

}  // namespace game
