#include "game/levels/Level5.h"

#include "engine/core/Contact.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;

void Player5::OnContactEnter(const engine::Contact& c) {
    Player::OnContactEnter(c);
    Node* other = c.other;
    if (!other) return;
    if (other->name == kHen.Name()) {
        BounceHen(other);
    } else if (other->name == kCoop.Name()) {
        EnterCoop(other);
    }
}

void Player5::OnTriggerEnter(const engine::Contact& c) {
    Player::OnTriggerEnter(c);
    if (c.other && c.other->name == kHenDie.Name()) HenDie(c.other);
}

void Player5::BounceHen(Node* hen) {
    NodeRef h(hen);
    engine::Tween::ScaleY(h, 1.2f, 0.2f).OnComplete([h] {
        engine::Tween::ScaleY(h, 1, 2).SetEase(engine::Ease::OutElastic);
    });
    Sound_shield("crow", 1);
    Tool::CloseTri(hen, 0);
}

void Player5::EnterCoop(Node* coop) {
    World* w = world.Get();
    // Decided at once: the voice must not move him any more (a shout here would jump him back out), and
    // whatever ended the level first keeps its outcome.
    if (!w || !w->EndAfter(1, EndType::win, win_str)) return;
    if (Node* cart = coop->Parent()) engine::Tween::Kill(cart);
    // He slips in under the low roof: out of the physics while he does, or the roof would push him out.
    if (engine::Body* b = rig.Get()) b->simulated = false;
    engine::Tween::MoveX(NodeRef(node()), coop->Position().x, 0.3f);
    Tool::CloseTri(coop, 0);
}

void Player5::HenDie(Node* tri) {
    World* w = world.Get();
    if (!w || !w->EndAfter(2, EndType::lose)) return;
    Tool::CloseTri(tri, 0);
}

}  // namespace game
