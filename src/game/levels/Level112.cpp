/*
 * Answers a landed catch with the jump head; no shake tweens start.
 */
#include "game/levels/Level112.h"

namespace game {

void Player112::FishOk_an() {
    ToHead(kJump.Name());
}

}  // namespace game
