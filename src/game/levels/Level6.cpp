#include "game/levels/Level6.h"

#include <string>

#include "engine/core/Contact.h"
#include "engine/tween/Tween.h"
#include "game/core/Tool.h"

namespace game {

using engine::Node;
using engine::NodeRef;

namespace {
bool IsPiece(const std::string& name) {
    return name == "ground1" || name == "ground2" || name == "ground3" || name == "ground4";
}
}  // namespace

void Player6::Start() {
    Player5::Start();
    Node* floor = world_tr ? world_tr->Find("grounds/ground") : nullptr;
    if (!floor) return;
    for (int i = 1; i <= 4; ++i) {
        Node* piece = floor->Find("ground" + std::to_string(i));
        if (!piece) continue;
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
    if (!other || !IsPiece(other->name)) return;
    engine::Tween::Kill(other);
    Tool::CloseTri(other, 0);
}

}  // namespace game
