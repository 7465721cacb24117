/*
 * Plays the hint's single spit: a copy of the template node flies by physics until it reaches the
 * man, stops there, and he sits down with it on him. His sitting is timed from the spit, not from
 * the hit.
 */
#include "game/levels/Tip117.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "game/core/Tool.h"

namespace game {

using engine::Node;
using engine::NodeRef;

namespace tip117 {
constexpr float kSpitAt = 3.5f, kSitAfter = 1.3f;
constexpr float kReach = 0.35f;  // half the man's width
constexpr float kSitDrop = 0.55f;
// A speed of 6 at 45 degrees: 6 x 0.7071 = 4.2426 each way.
constexpr engine::Vec2 kGob{4.2426405f, 4.2426405f};  // the hero's gob at the test speed, 6
}  // namespace tip117

void Tip117::Start() {
    Tips::Start();
    head = Need(kHead);
    slaver_template = Need(kTemplate);
    man_ = Need(kMan_);
    StartRoutine("Run", Run());
}

engine::Routine Tip117::Run() {
    if (type != 0) co_return;
    co_await engine::Wait(tip117::kSpitAt);
    Node* tpl = slaver_template.Get();
    if (!tpl) co_return;
    Tool::ChooseName(head.Get(), "jump", 1, "init");
    NodeRef gob(scene()->Instantiate(*tpl, tpl->Parent()));
    gob->SetActive(true);
    engine::Ref<engine::Body> body(gob->GetComponent<engine::Body>());
    if (body) body->SetVelocity(tip117::kGob);
    engine::Tween::Rotate(gob, -45, 1);
    const double spat = engine()->GetClock().Time();
    // It sticks where it meets him.
    co_await engine::WaitUntil(
        [this, gob] { return !gob || !man_ || gob->Position().x >= man_->Position().x - tip117::kReach; });
    // Out of the simulation, the gob stays where it hit instead of falling on.
    if (body) body->simulated = false;
    // A flight of 0.8 s leaves 0.5 s to wait; one over 1.3 s leaves none.
    const double left = tip117::kSitAfter - (engine()->GetClock().Time() - spat);
    if (left > 0) co_await engine::Wait(left);
    Node* m = man_.Get();
    if (!m) co_return;
    Tool::ChooseName(m, "sitDown", -1, "");
    // Made his child before he drops by 0.55, so it goes down with him.
    if (gob) gob->SetParent(m);
    m->SetPosition(m->Position().xy() + engine::Vec2{0, -tip117::kSitDrop});
}

}  // namespace game
