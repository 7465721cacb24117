/*
 * Plays a hint film picked by type as a chain of timed steps. Tweens move the figures while the
 * routine sleeps, so waits and tween lengths have to be changed together.
 */
#include "game/levels/Tip113.h"

#include "engine/tween/Tween.h"
#include "game/core/Tool.h"

namespace game {

using engine::Node;
using engine::Tween;

namespace tip113 {
constexpr float kGrabFor = 0.1f;
constexpr float kBeside = 0.6f;  // where the mouse stops, right of the food or of the man
}  // namespace tip113

void Tip113::Start() {
    Tips::Start();
    body = Need(kBody);
    food = Need(kFood);
    mouse = Need(kMouse);
    StartRoutine("Run", Run());
}

// Only starts the walk and returns; the caller's wait has to cover the 3 s. With the food at x 2
// and a gap of 0.5 he stops at 1.5.
void Tip113::WalkIn(float gap) {
    Tool::ChooseName(body.Get(), "walk", kWalkFor, "stand");
    if (man && food) Tween::MoveX(man, food->Position().x - gap, kWalkFor).SetEase(engine::Ease::Linear);
}

engine::Routine Tip113::Grab(const char* pose, engine::NodeRef gone) {
    Tool::ChooseName(body.Get(), "grab", -1, "");
    co_await engine::Wait(tip113::kGrabFor);
    Tool::ChooseName(body.Get(), pose, -1, "");
    // Tested after the wait, as the node can be gone by then.
    if (gone) gone->SetActive(false);
}

engine::Routine Tip113::Run() {
    if (type == 0) {
        WalkIn(0.5f);
        co_await engine::Wait(6);
        if (mouse && food)
            Tween::MoveX(mouse, food->Position().x + tip113::kBeside, 1).SetEase(engine::Ease::Linear);
        // As long as the mouse's run, so the grab starts at 7 s, when it arrives.
        co_await engine::Wait(1);
        co_await Grab("ok", mouse);
    } else if (type == 2) {
        WalkIn(1.3f);
        co_await engine::Wait(3.5);
        co_await Grab("pickFood", food);
    } else if (type == 3) {
        co_await engine::Wait(7);
        if (mouse && man)
            Tween::MoveX(mouse, man->Position().x + tip113::kBeside, 2).SetEase(engine::Ease::Linear);
        co_await engine::Wait(2);
        co_await Grab("ok", mouse);
    }
}

}  // namespace game
