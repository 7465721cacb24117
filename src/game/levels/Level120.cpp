#include "game/levels/Level120.h"

#include "engine/tween/Tween.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;

namespace level120 {
constexpr float kTauntTime = 1;
// Bored: a pause, his parting words, then he walks off to the right and the level is won.
constexpr float kBored = 2, kParting = 2, kWalkBy = 4, kWalkTime = 2, kWinAfterWalk = 1.5f;
}  // namespace level120

void Player120::Begin() {
    keepNo = 10000;
    StartRoutine("ManSaid", ManSaid());
}

engine::Routine Player120::ManSaid() {
    // Counted on the physics clock, so the wait is the same at any frame rate.
    for (int taunts = 0;;) {
        World* w = world.Get();
        if (!w || w->Decided()) co_return;
        Tool::ShowSaid(Need(kSaid), level120::kTauntTime);
        if (++taunts >= kTaunts && !spitting) break;
        co_await engine::FixedSteps(kTauntEvery);
    }
    World* w = world.Get();
    // Once he has made up his mind to go, nothing the hero does changes it.
    if (!w ||
        !w->EndAfter(level120::kBored + level120::kParting + level120::kWinAfterWalk, EndType::win, win_str))
        co_return;
    co_await engine::Wait(level120::kBored);
    if (Node* stand = Need(kStand)) stand->SetLocalRotation(0);
    Tool::ShowSaid(Need(kSaid1), level120::kParting);
    co_await engine::Wait(level120::kParting);
    NodeRef m(Man());
    if (!m) co_return;
    StillMan();
    Pose(m.Get(), "walk");
    engine::Tween::MoveX(m, level120::kWalkBy, level120::kWalkTime)
        .SetRelative()
        .SetEase(engine::Ease::Linear);
}

}  // namespace game
