/*
 * Answers the jump's ground test from vertical speed alone.
 */
#include "game/levels/Level9.h"

#include "engine/physics/Body.h"

namespace game {

int Player9::AtGround() {
    const engine::Body* b = Rig();
    return b && b->Velocity().y < 0 ? 3 : 0;
}

}  // namespace game
