/*
 * Starts three endless tweens as the world wakes; the obstacles need no further code.
 */
#include "game/levels/Level23.h"

#include "engine/tween/Tween.h"

namespace game {

void World23::Awake() {
    World::Awake();
    for (engine::NodePath pulse : {kObs0, kObs2})
        if (engine::Node* obs = Need(pulse))
            engine::Tween::ScaleY(engine::NodeRef(obs), kStretch, 1).SetLoops(-1, engine::LoopType::Yoyo);
    // Each leg takes 2 s, so a round trip takes 4 s.
    if (engine::Node* obs = Need(kObs1))
        engine::Tween::MoveX(engine::NodeRef(obs), obs->Position().x - 10, 2)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace game
