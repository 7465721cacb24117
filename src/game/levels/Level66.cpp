/*
 * Swaps the throw for a finish check: a brake past the line starts a routine that waits for the
 * hero's body to come to rest and then wins.
 */
#include "game/levels/Level66.h"

#include "engine/core/Contact.h"
#include "engine/physics/Body.h"
#include "game/core/SoundManager.h"
#include "game/screens/World.h"

namespace game {

void Player66::BreakCarDo() {
    if (node()->Position().x <= kWinX) return;
    StopVolDo();
    StartRoutine("IsWin", IsWin());
}

engine::Routine Player66::IsWin() {
    // BreakCar zeroes the motors only after BreakCarDo returns, so rest is awaited here, one
    // physics step at a time.
    for (;;) {
        co_await engine::FixedSteps(1);
        const engine::Body* b = rig.Get();
        if (b && b->Velocity().Length() < kAtRest) break;
    }
    co_await engine::Wait(1);
    if (World* w = world.Get()) w->End(EndType::win, win_str);
}

void Car66::OnContactEnter(const engine::Contact& c) {
    if (c.other && c.other->name == kGround.Name()) SoundManager::SoundEffects("collisionCar", 0.5f);
}

}  // namespace game
