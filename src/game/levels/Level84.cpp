#include "game/levels/Level84.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/GameState.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/hero/FrameAnimation.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;

void Player84::OnRing() {
    // Counted from the ring, like the man's clock: the first play's intro takes none of it.
    StartRoutine("TimeLimit", TimeLimit());
}

engine::Routine Player84::TimeLimit() {
    co_await engine::Wait(timeLimit);
    // Too late unless he has reached the lever by now: the ledge takes a while to start rising, and a
    // lever reached in time must not count as late meanwhile.
    if (World* w = world.Get(); w && w->GState() != GameState::end && !RescueUnderWay()) {
        over = true;
        engine::Log::Line("over=:", engine::BoolText(over));
    }
}

void Player84::SwitchDo(const std::string& switch_name) {
    (void)switch_name;
    if (engine::Body* b = rig.Get()) {
        b->SetVelocity({0, 0});
        b->SetAngularVelocity(0);
    }
    engine::Tween::Kill(node());
    node()->SetRotation(0);
    Rescuing();
    StartRoutine("WinAn", WinAn());
}

engine::Routine Player84::WinAn() {
    co_await engine::Wait(2);
    World* w = world.Get();
    if (!w || w->GState() == GameState::end) co_return;
    w->SetGState(GameState::end);
    w->isFollow = false;
    if (auto* cam = engine::Camera::Main(*scene()); cam && ledge)
        engine::Tween::MoveX(NodeRef(cam->node()), ledge->Position().x, 1);
    co_await engine::Wait(1);
    if (ledge) engine::Tween::MoveY(ledge, 3, 3).SetRelative().SetEase(engine::Ease::Linear);
    SoundManager::SoundEffects("door", 0.5f);
    co_await engine::Wait(1.5);
    // He comes free onto the ledge.
    if (Node* rope = Need(kRope))
        if (auto* box = rope->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    if (Node* man = Need(kMan))
        if (auto* hinge = man->GetComponent<engine::HingeJoint>()) hinge->SetEnabled(false);
    co_await engine::Wait(3);
    if (over) {
        co_await engine::Wait(2);
        if (World* wr = world.Get()) wr->End(EndType::lose, "对不起,我来迟了..");
        co_return;
    }
    if (FrameAnimation* f = man_frame.Get()) f->SetFrame(kThankful);
    Tool::ShowSaid(Need(kSaid5), 2);
    co_await engine::Wait(2);
    if (World* wr = world.Get()) wr->End(EndType::win, win_str);
}

}  // namespace game
