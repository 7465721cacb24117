/*
 * Throws the hero up steeply, keeps the camera on the car and marks his place at the screen edge
 * while he is out of view. Start sets the angle for the inherited throw and launches two routines:
 * one hands the camera to the car after a short wait, the other moves the marker until the level
 * ends.
 */
#include "game/levels/Level67.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "game/core/GameState.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;

namespace level67 {
constexpr float kOutMargin = 0.1f;
// The marker's picture leans this far in from the edge it sits on, so it is seen whole; at the top, below
// the meter and the slider.
constexpr float kInset = 0.5f;
constexpr float kInsetTop = 1.6f;
}  // namespace level67

void Player67::Start() {
    Player65::Start();
    outCarAng = kThrowAngle;
    carBody = Need(kCarBody);
    StartRoutine("ShowLine", ShowLine());
    StartRoutine("FollowCar", FollowCar());
}

engine::Routine Player67::FollowCar() {
    co_await engine::Wait(0.1);
    if (World* w = world.Get(); w && carBody) w->CamFollow(carBody.Get(), -1);
}

void Player67::BreakCarDo() {
    PlayerThrowOutCar();
    // BreakCar still sets the motors to 0 after this. startSpeed is a separate field, so it lasts
    // until Player65::MinVolDo uses it.
    startSpeed = kRestart;
}

engine::Routine Player67::ShowLine() {
    const engine::NodeRef sign(Need(kSign)), img(Need(kSignImg));
    for (;;) {
        co_await engine::Wait(0.02);
        const World* w = world.Get();
        if (!w || w->GState() == GameState::end || !sign) co_return;
        const engine::Vec3 at = node()->Position();
        if (at.x > kOverX)
            if (Node* d = Need(kD)) d->SetActive(true);
        if (!Tool::IsOutScreen(node(), level67::kOutMargin, level67::kOutMargin)) {
            sign->SetActive(false);
            continue;
        }
        const float l = Tool::GetScreenBound('l'), r = Tool::GetScreenBound('r'),
                    u = Tool::GetScreenBound('u');
        // Beside the screen the marker follows his height, capped at the top edge: with u at 5, a
        // hero at 8 is marked at 5 and one at 2 at 2.
        const float y = std::min(u, at.y);
        engine::Vec2 place{at.x, u};
        if (at.x < l)
            place = {l, y};
        else if (at.x > r)
            place = {r, y};
        sign->SetPosition(engine::Vec3{place, sign->Position().z});
        if (img) {
            // Only the picture is shifted; the sign itself stays on the edge. In a top corner both
            // insets apply, sideways by 0.5 and down by 1.6.
            const float inX = place.x <= l ? level67::kInset : place.x >= r ? -level67::kInset : 0;
            img->SetLocalPosition(engine::Vec3{inX, place.y >= u ? -level67::kInsetTop : 0, 0});
        }
        sign->SetActive(true);
    }
}

}  // namespace game
