/*
 * Adds hopping and tripping to the creeping level. Touching grass tilts him with a tween but does
 * not end the level itself; the judging routine of Player93 then finds him tipped through
 * FallDownDie and starts the closing routine. A tilt with any other cause takes the same way to
 * the loss.
 */
#include "game/levels/Level94.h"

#include <cmath>

#include "engine/core/Contact.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "game/core/Globe.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace level94 {
constexpr engine::Vec2 kHop{2, 7};
constexpr float kHopPause = 1.5f;
constexpr float kTipped = 30;  // degrees
constexpr float kTrip = 0.3f;  // the stumble: its time and how far it carries him
}  // namespace level94

float Player94::MaxVolDo() {
    if (engine::Body* b = rig.Get()) b->SetVelocity(level94::kHop);
    return level94::kHopPause;
}

void Player94::OnTriggerEnter(const engine::Contact& c) {
    Player93::OnTriggerEnter(c);
    Node* tri = c.other;
    if (!tri || tri->name != kGrass) return;
    FallDown();
    Tool::CloseTri(tri, 0);
}

bool Player94::isFall() const {
    float a = std::fmod(node()->Rotation(), 360.0f);
    // fmod keeps the sign: -45 becomes 315, which is below 330 and so counts as fallen.
    if (a < 0) a += 360;
    return a >= level94::kTipped && a <= 360 - level94::kTipped;
}

void Player94::FallDown() {
    World* w = world.Get();
    if (!w || w->Decided()) return;
    w->SetGState(GameState::end);
    NodeRef self(node());
    // A creeping step may still be turning and moving him, and its tweens would work against the
    // fall.
    Tween::Kill(self);
    w->isFollow = false;
    // The angle has to lie beyond kTipped, or FallDownDie would not see the trip.
    Tween::Rotate(self, -45, level94::kTrip);
    Tween::MoveX(self, level94::kTrip, level94::kTrip).SetRelative();
    Globe::strInfo = kTripped;
}

bool Player94::FallDownDie() {
    if (!isFall()) return false;
    if (World* w = world.Get()) w->SetGState(GameState::end);
    SoundManager::SoundEffectsDelay("fallDown", 0.3f);
    StartRoutine("FallDownDie", LieThere());
    // True ends Win_Lost, so LieThere is started once.
    return true;
}

engine::Routine Player94::LieThere() {
    co_await engine::Wait(1);
    // With her in view the loss comes after 3.5 s, otherwise after 1 s.
    if (girl && !Tool::IsOutScreen(girl.Get(), 0, 0)) {
        Tool::ChooseName(girl.Get(), kGirlSmile.Name(), -1, "");
        co_await engine::Wait(0.5);
        SoundManager::SoundEffects("girlSmile", 0.5f);
        co_await engine::Wait(2);
    }
    if (World* w = world.Get()) w->End(EndType::lose, "");
}

}  // namespace game
