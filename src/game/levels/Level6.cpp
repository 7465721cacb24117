/*
 * Keeps the floor pieces sliding on endless tweens until a contact with the hero kills the tween
 * of the piece he touched.
 */
#include "game/levels/Level6.h"

#include <algorithm>
#include <string>

#include "engine/core/Contact.h"
#include "engine/tween/Tween.h"
#include "game/core/Tool.h"

namespace game {

using engine::Node;
using engine::NodeRef;

namespace level6 {
bool IsPiece(const std::string& name) {
    return std::ranges::any_of(Player6::kNeeds, [&](engine::NodePath p) { return name == p.Name(); });
}
}  // namespace level6

void Player6::Start() {
    Player5::Start();
    int i = 0;
    for (engine::NodePath path : kNeeds) {
        // Counted before the null test, so a missing piece does not change the delays of the
        // others.
        ++i;
        Node* piece = Need(path);
        if (!piece) continue;
        // A piece at local X 4 slides between 4 and 2.5, without end until its tween is killed.
        engine::Tween::LocalMoveX(NodeRef(piece), -1.5f, 1)
            .SetRelative()
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetDelay(static_cast<float>(i));
    }
}

void Player6::OnContactEnter(const engine::Contact& c) {
    Player5::OnContactEnter(c);
    Node* other = c.other;
    if (!other || !level6::IsPiece(other->name)) return;
    engine::Tween::Kill(other);
    Tool::CloseTri(other, 0);
}

}  // namespace game
