/*
 * Wakes the first child of a tree the hero walks into, then runs a routine that bursts it in two,
 * fades the halves and destroys it. The routine tests its reference after each wait, because the
 * apple can be gone by then.
 */
#include "game/levels/Level4.h"

#include "engine/core/Contact.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "game/core/GameState.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;

void Player4::Start() {
    Player::Start();
    groundDown_sound = false;
}

void Player4::OnTriggerEnter(const engine::Contact& c) {
    Player::OnTriggerEnter(c);
    if (c.other && c.other->name == kTree.Name()) DropApple(c.other);
}

void Player4::DropApple(Node* tree) {
    // The apple has to be the tree's first child; a bare tree only has its trigger closed.
    Node* apple = tree->ChildCount() > 0 ? tree->Child(0) : nullptr;
    Tool::CloseTri(tree, 0);
    if (!apple) return;
    apple->SetActive(true);
    StartRoutine("DropApple", SplitApple(NodeRef(apple)));
}

bool Player4::Playing() const {
    const World* w = world.Get();
    return w && w->GState() == GameState::playing;
}

engine::Routine Player4::SplitApple(NodeRef apple) {
    co_await engine::Wait(1);
    if (!apple) co_return;
    // The halves burst apart; once the level is over they stay where they fell.
    if (Playing() && apple->ChildCount() >= 2) {
        const engine::Vec2 push[2] = {{-0.8f, 0.8f}, {0.8f, 0.8f}};
        for (int i = 0; i < 2; ++i)
            if (auto* b = apple->Child(i)->GetComponent<engine::Body>()) b->SetVelocity(push[i]);
    }
    // If play has ended by now, the apple is neither faded nor destroyed.
    co_await engine::Wait(1);
    if (!apple || !Playing()) co_return;
    for (int i = 0; i < apple->ChildCount() && i < 2; ++i)
        engine::Tween::Fade(NodeRef(apple->Child(i)), 0, 0.2f);
    // As long as the fade, so the apple goes once its halves are invisible.
    co_await engine::Wait(0.2);
    if (apple) apple->Destroy();
}

}  // namespace game
