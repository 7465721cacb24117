/*
 * Springs the level's two tricks: after Player9 has handled a contact, one trigger lifts a floor
 * block and the other sends the goal to the right.
 */
#include "game/levels/Level12.h"

#include "engine/core/Contact.h"
#include "engine/tween/Tween.h"
#include "game/core/Tool.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

void Player12::OnTriggerEnter(const engine::Contact& c) {
    Player9::OnTriggerEnter(c);
    Node* tri = c.other;
    if (!tri) return;
    if (tri->name == kMoveGround.Name()) {
        if (Node* g = Need(kGround4)) Tween::MoveY(NodeRef(g), g->Position().y + 2.7f, 0.2f);
    } else if (tri->name == kMoveTarget.Name()) {
        if (Node* t = Need(kTarget)) Tween::MoveX(NodeRef(t), t->Position().x + 5, 0.3f);
    } else {
        return;
    }
    // Only the two trick triggers get this far.
    Tool::CloseTri(tri, 0);
}

}  // namespace game
