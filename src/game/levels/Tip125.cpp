/*
 * Plays one of five hint films by type, put together from awaited pieces: jump at the hen, walk to
 * the egg, sit on it, hatch it. A piece runs to its end before the next begins, while tweens go on
 * by themselves. The hatching steps and their timings come from Player126, so a change there
 * changes the hint too.
 */
#include "game/levels/Tip125.h"

#include "engine/core/Engine.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "game/core/Tool.h"
#include "game/levels/Level126.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace tip125 {
constexpr float kHenAfter = 0.3f, kGoneAfter = 0.3f, kSitAfter = 1;
constexpr float kFlyHeight = 5, kFlyFor = 2;
// 15-6 and 15-7: he sits as long as the voice keeps him at it; 15-7's dragonfly wakes at 5 s.
constexpr float kSitFor = 8, kWake = 5, kFlyOffTo = -6, kFlyOffFor = 5, kSitAfterWake = 0.5f;
// 15-8: the egg hatches a little into the film (in the level, after a long wait).
constexpr float kSelfHatch = 3, kHenOffAfter = 1;
constexpr float kOnEgg = 0.05f;
}  // namespace tip125

void Tip125::Start() {
    // Found before the base Start, so it is ready should that set Run going.
    hen = Need(kHen);
    Tip77::Start();
}

engine::Routine Tip125::Run() {
    const double t0 = engine()->GetClock().Time();
    switch (type) {
        case 1:
            co_await JumpAtHen(1, {10, -3}, false);
            break;
        case 2:
            co_await JumpAtHen(4, {10, -2}, true);
            break;
        case 3:
            co_await WalkToEgg(0.5f);
            co_await SitOnEgg(tip125::kSitFor);
            break;
        case 4: {
            co_await WalkToEgg(0.5f);
            NodeRef fly(Need(kDragonfly));
            // Waits until 5 s from the film's start, not 5 s more: if the walk ended at 3 s, 2 s
            // are left.
            co_await engine::Wait(t0 + tip125::kWake - engine()->GetClock().Time());
            if (fly) Tween::MoveX(fly, tip125::kFlyOffTo, tip125::kFlyOffFor).SetEase(engine::Ease::Linear);
            co_await engine::Wait(tip125::kSitAfterWake);
            co_await SitOnEgg(tip125::kSitFor);
            break;
        }
        case 5:
            co_await engine::Wait(tip125::kSelfHatch);
            co_await EggHatches();
            co_await engine::Wait(tip125::kHenOffAfter);
            Tool::ChooseName(hen.Get(), "walk", -1, "");
            if (hen)
                Tween::MoveX(hen, Player126::kChickTo, Player126::kChickWalk).SetEase(engine::Ease::Linear);
            break;
        default:
            break;
    }
}

// Each wait counts from the step before. With after at 1 and no dragonfly he jumps at 1 s, the hen
// flies at 1.3 s and he sits at 2.3 s, while her 2 s flight is still going on; the dragonfly
// branch puts his sitting off by 0.3 s.
engine::Routine Tip125::JumpAtHen(float after, engine::Vec2 henTo, bool dragonflyGone) {
    co_await engine::Wait(after);
    Tool::ChooseName(body.Get(), "jump", -1, "");
    if (auto* b = man ? man->GetComponent<engine::Body>() : nullptr) b->SetVelocity(kJump);
    co_await engine::Wait(tip125::kHenAfter);
    Tool::ChooseName(hen.Get(), "fly", -1, "");
    if (hen) Tween::Jump(hen, henTo, tip125::kFlyHeight, 1, tip125::kFlyFor);
    if (dragonflyGone) {
        co_await engine::Wait(tip125::kGoneAfter);
        Tool::SetActive(Need(kDragonfly), false);
    }
    co_await engine::Wait(tip125::kSitAfter);
    Tool::ChooseName(body.Get(), "hatch", -1, "");
}

// Walks him by setting the speed again on each physics step, leaving the vertical speed alone.
// With the egg at x 2 he leaves the loop at 1.95 or beyond and is then put on 2 exactly. Without
// an egg or a body it returns early, and the caller's film carries on.
engine::Routine Tip125::WalkToEgg(float at) {
    co_await engine::Wait(at);
    Node* egg = Need(kEgg);
    engine::Ref<engine::Body> rig(man ? man->GetComponent<engine::Body>() : nullptr);
    if (!egg || !rig) co_return;
    const float to = egg->Position().x;
    Tool::ChooseName(body.Get(), "walk", -1, "");
    while (man && rig && man->Position().x < to - tip125::kOnEgg) {
        rig->SetVelocity({kWalkSpeed, rig->Velocity().y});
        co_await engine::NextFixedStep{};
    }
    if (!man || !rig) co_return;
    rig->SetVelocity({0, rig->Velocity().y});
    Tool::ChangeX(man.Get(), to);
    Tool::ChooseName(body.Get(), "stand", -1, "");
}

engine::Routine Tip125::SitOnEgg(float seconds) {
    Tool::ChooseName(body.Get(), "hatch", -1, "");
    co_await engine::Wait(seconds);
    // He gets up before the egg starts to rock.
    Tool::ChooseName(body.Get(), "stand", -1, "");
    co_await EggHatches();
}

engine::Routine Tip125::EggHatches() {
    NodeRef egg(Need(kEgg));
    Player126::RockEgg(egg);
    co_await engine::Wait(Player126::kBreakAfter);
    // Kept as a reference because it is used again after the next wait.
    NodeRef chick(Need(kChick));
    Player126::BreakEgg(egg.Get(), Need(kShell), chick.Get());
    co_await engine::Wait(Player126::kWalkAfter);
    Player126::ChickOff(chick);
}

}  // namespace game
