/*
 * Runs the level as one timed script: it opens the gun, allows a brief moment for a shot, then
 * plays the win or the slow loss.
 */
#include "game/levels/Level90.h"

#include "engine/tween/Tween.h"
#include "game/core/Tool.h"
#include "game/hero/FrameAnimation.h"
#include "game/screens/World.h"

namespace game {

using engine::Wait;

namespace level90 {
constexpr float kWalkTo = -0.42f, kWalkFor = 5;
constexpr float kWindow = 0.3f;
}  // namespace level90

engine::Routine Player90::StartGame() {
    open_gun = true;
    if (engine::Node* man = Need(kMan)) {
        if (auto* walk = man->GetComponent<FrameAnimation>()) walk->RePlay();
        engine::Tween::MoveX(man, level90::kWalkTo, level90::kWalkFor).SetEase(engine::Ease::Linear);
    }
    co_await Wait(level90::kWindow);
    // Switched off before shooted is read, so the answer holds for both endings.
    StopVolDo();
    if (shooted) {
        Win();
        co_return;
    }
    // With the default endTime the loss comes 6 s after the window closes.
    co_await Wait(endTime);
    Tool::ShowSaid(Need(kSaid1), 3);
    ToBody("stand");
    co_await Wait(4);
    if (World* w = world.Get()) w->End(EndType::lose, "");
}

}  // namespace game
