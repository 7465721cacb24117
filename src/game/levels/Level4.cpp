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
    if (c.other && c.other->name == "tree") DropApple(c.other);
}

void Player4::DropApple(Node* tree) {
    Node* appleNode = tree->ChildCount() > 0 ? tree->Child(0) : nullptr;
    Tool::CloseTri(tree, 0);
    if (!appleNode) return;
    appleNode->SetActive(true);
    NodeRef apple(appleNode);
    engine::Ref<World> w(world.Get());
    auto playing = [w] { return w && w->GState() == GameState::playing; };
    Tool::Delay_do(
        [apple, playing] {
            if (!apple || !playing() || apple->ChildCount() < 2) return;
            const engine::Vec2 push[2] = {{-0.8f, 0.8f}, {0.8f, 0.8f}};
            for (int i = 0; i < 2; ++i)
                if (auto* b = apple->Child(i)->GetComponent<engine::Body>()) b->SetVelocity(push[i]);
        },
        1);
    Tool::Delay_do(
        [apple, playing] {
            if (!apple || !playing()) return;
            for (int i = 0; i < apple->ChildCount() && i < 2; ++i)
                engine::Tween::Fade(NodeRef(apple->Child(i)), 0, 0.2f);
            Tool::Delay_do(
                [apple] {
                    if (apple) apple->Destroy();
                },
                0.2f);
        },
        2);
}

}  // namespace game
