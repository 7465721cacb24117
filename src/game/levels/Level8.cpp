/*
 * Two triggers drive the level. One slides two ground pieces into each other's place; the other
 * switches the hero's physics off, makes him a child of the hen and tweens her to the coop, which
 * ends in a win. FlyHome does the immediate part and leaves the timed part to the Fly routine.
 */
#include "game/levels/Level8.h"

#include <string>

#include "engine/core/Contact.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "game/core/GameState.h"
#include "game/core/Tool.h"
#include "game/hero/FrameAnimation.h"
#include "game/screens/StrInfo.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;

void Player8::OnTriggerEnter(const engine::Contact& c) {
    // The base hero's handling, not level 5's.
    Player::OnTriggerEnter(c);
    Node* tri = c.other;
    if (!tri) return;
    if (tri->name == kChangTri.Name()) {
        SwapGrounds();
    } else if (tri->name == kHen.Name()) {
        FlyHome(tri);
    }
}

void Player8::SwapGrounds() {
    if (World* w = world.Get()) w->isFollow = false;
    Node* g3 = Need(kGround3);
    Node* g4 = Need(kGround4);
    if (!g3 || !g4) return;
    // Both x are read before either tween starts, so each piece heads for the other's old place:
    // from 10 and 30 they end at 30 and 10.
    const float x3 = g3->Position().x, x4 = g4->Position().x;
    engine::Tween::MoveX(NodeRef(g3), x4, 0.7f).SetEase(engine::Ease::Linear);
    engine::Tween::MoveX(NodeRef(g4), x3, 0.7f).SetEase(engine::Ease::Linear);
    if (g3->ChildCount() > 0)
        if (auto* info = g3->Child(0)->GetComponent<StrInfo>()) info->str = "我去。我去。我去。。";
}

void Player8::FlyHome(Node* henNode) {
    Tool::CloseTri(henNode, 0);
    World* w = world.Get();
    if (!w || w->Decided()) return;
    w->SetGState(GameState::other);
    // Out of the simulation, gravity and collisions can't pull him off the hen in flight.
    if (engine::Body* b = rig.Get()) b->simulated = false;
    StartRoutine("FlyHome", Fly(NodeRef(henNode)));
}

engine::Routine Player8::Fly(NodeRef hen) {
    co_await engine::Wait(0.2);
    World* w = world.Get();
    if (!hen || !w || w->Decided()) co_return;
    Node* fly = Tool::ChooseName(hen.Get(), "fly", -1, "");
    // As her child he moves with her, so only the hen needs a tween.
    node()->SetParent(hen.Get());
    if (Node* face = fly ? fly->Find(kHenFace.Name()) : nullptr) node()->SetPosition(face->Position().xy());
    w->CamFollow(hen.Get(), -1);
    Node* coop = Need(kCoop);
    const engine::Vec2 home = coop ? coop->Position().xy() : hen->Position().xy();
    engine::Ref<FrameAnimation> anim(fly ? fly->GetComponent<FrameAnimation>() : nullptr);
    constexpr float kFlight = 10;
    engine::Tween::Jump(hen, home, 6, 1, kFlight);
    co_await engine::Wait(kFlight);
    if (anim) anim->isRun = false;
    if (World* wr = world.Get()) wr->EndAfter(0.5f, EndType::win, win_str);
}

}  // namespace game
