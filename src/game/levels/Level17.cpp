/*
 * Turns loudness into a force on the hero's body at each physics step, aimed by the rotation of
 * the ground a short ray finds below him. With no ground in reach he gets no push.
 */
#include "game/levels/Level17.h"

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"

namespace game {

namespace level17 {
// How far below him the ground still carries his push.
constexpr float kGroundRay = 2;
}  // namespace level17

void Player17::FixedUpdate() {
    Roll();
}

void Player17::Roll() {
    volume = GetVolume();
    engine::Body* b = rig.Get();
    const auto hit = engine::Physics::Raycast(*scene(), node()->Position().xy(), lineDir, level17::kGroundRay,
                                              engine::Layers::Mask({"Ground"}));
    if (b && hit) {
        // On a 30 degree slope, volume 20 gives a push of 10, split into about (8.7, 5).
        const float a = hit->node->Rotation() * engine::kDeg2Rad;
        const float push = volume * speed_sca;
        b->AddForce({std::cos(a) * push, std::sin(a) * push});
    }
    ShowVolImg();
}

}  // namespace game
