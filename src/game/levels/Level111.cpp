/*
 * Puts on the jump head where the base would shake the catch.
 */
#include "game/levels/Level111.h"

namespace game {

void Player111::FishOk_an() {
    ToHead(kJump.Name());
}

}  // namespace game
