/*
 * Hands each voice state's turning speed straight to the ring's physics body.
 */
#include "game/levels/Level27.h"

#include "engine/physics/Body.h"

namespace game {

float Player27::TurnRing(float degPerSecond) {
    if (engine::Body* ring = cirBullets_rig.Get()) ring->SetAngularVelocity(degPerSecond);
    return 0;
}

}  // namespace game
