/*
 * Starts an endless up-and-down tween on each child of the bigs node as the world wakes.
 */
#include "game/levels/Level14.h"

#include "engine/tween/Tween.h"

namespace game {

void World14::Awake() {
    World::Awake();
    engine::Node* bigs = Need(kBigs);
    if (!bigs) return;
    for (int i = 0; i < bigs->ChildCount(); ++i) {
        engine::Node* big = bigs->Child(i);
        // Child i starts i * 0.5 s late: the third after 1 s.
        engine::Tween::LocalMoveY(engine::NodeRef(big), big->LocalPosition().y + 10, 1.5f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetDelay(static_cast<float>(i) * 0.5f);
    }
}

}  // namespace game
