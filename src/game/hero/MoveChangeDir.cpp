/*
 * Compares the node's x with its last value every 0.02 s and mirrors the starting scale when it
 * grows; standing still keeps the last direction.
 */
#include "game/hero/MoveChangeDir.h"

#include "engine/core/Node.h"

namespace game {

void MoveChangeDir::Start() {
    StartRoutine("Keep", Keep());
}

engine::Routine MoveChangeDir::Keep() {
    const engine::Vec2 sca0 = node()->LocalScale();
    // A start above -1000 counts as a move to the right on the first pass.
    float preX = -1000;
    float dir = 1;
    for (;;) {
        const float x = node()->Position().x;
        if (x > preX)
            dir = -1;
        else if (x < preX)
            dir = 1;
        node()->SetLocalScale({sca0.x * dir, sca0.y});
        preX = x;
        co_await engine::Wait(0.02);
    }
}

}  // namespace game
