/*
 * Adds a dragonfly to the hatching level, driven by one routine from its waking to its end. It
 * bothers a hero who is hatching when it comes close, which loses, or is caught once it gets
 * within the hen's reach, which takes it out of play. The inherited `hatch_a` links the two:
 * silence resets it, so a quiet hero is left alone, at the price of starting the hatching over.
 */
#include "game/levels/Level127.h"

#include <cmath>

#include "engine/tween/Tween.h"
#include "game/core/Tool.h"
#include "game/hero/FrameAnimation.h"
#include "game/hero/Reciprocate.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::Tween;

namespace level127 {
constexpr float kToHeroFor = 0.7f;
// Over his head, in front of him.
constexpr engine::Vec3 kOnHero{0, 0.9f, -1};
constexpr float kSaidAfter = 1, kSaidFor = 2;
}  // namespace level127

void Player127::Start() {
    Player126::Start();
    dragonfly = Need(kDragonfly);
    StartRoutine("Dragonfly", Dragonfly());
}

// The back-and-forth component and the tweens both move the dragonfly, so it is switched off
// before a tween or the hen takes over.
void Player127::Mover(bool on) {
    if (Node* d = dragonfly.Get())
        if (auto* r = d->GetComponent<Reciprocate>()) r->SetEnabled(on);
}

// Needs at least two hatching samples in a row and a distance below kPesterReach along x; height
// is ignored. Returns true only when the loss was booked, which tells the routine to stop.
bool Player127::FlyToPlayer() {
    Node* d = dragonfly.Get();
    World* w = world.Get();
    if (!d || !w || hatch_a <= 1 || std::fabs(d->Position().x - node()->Position().x) >= kPesterReach)
        return false;
    if (!w->EndAfter(level127::kToHeroFor, EndType::lose, kPestered)) return false;
    Mover(false);
    const engine::Vec3 to = node()->Position() + level127::kOnHero;
    // The tween covers x and y only, so the depth is set beforehand to bring it in front of him.
    d->SetPosition(engine::Vec3{d->Position().xy(), to.z});
    Tween::Move(dragonfly, to.xy(), level127::kToHeroFor);
    return true;
}

engine::Routine Player127::Dragonfly() {
    co_await engine::Wait(kWakeAfter);
    if (!dragonfly) co_return;
    if (auto* f = dragonfly->GetComponent<FrameAnimation>()) f->SetEnabled(true);
    // He is tested here and then not again until the flight off and the pause after it are over.
    if (FlyToPlayer()) co_return;
    Tween::MoveX(dragonfly, kFlyOffTo, kFlyOffFor).SetEase(engine::Ease::Linear);
    co_await engine::Wait(kFlyOffFor);
    if (!dragonfly) co_return;
    const engine::Vec2 s = dragonfly->LocalScale();
    dragonfly->SetLocalScale({-s.x, s.y});
    Mover(true);
    co_await engine::Wait(kRoamBefore);
    for (;;) {
        World* w = world.Get();
        Node* d = dragonfly.Get();
        Node* h = hen.Get();
        if (!w || !d || !h || w->Decided()) co_return;
        // The hen is tested before the hero, so if both are in reach in the same step she gets it
        // and he is spared.
        if (engine::Vec2::Distance(d->Position().xy(), h->Position().xy()) < kHenReach) {
            eaten = true;
            Sound_shield("eat", 0.3f);
            Mover(false);
            Tween::Kill(dragonfly);
            // Attached first, because the position in her beak is relative to her; from then on it
            // moves with her.
            d->SetParent(h, false);
            d->SetLocalPosition(kInBeak);
            co_await engine::Wait(level127::kSaidAfter);
            Tool::ShowSaid(Need(kSaid), level127::kSaidFor);
            co_return;
        }
        if (FlyToPlayer()) co_return;
        co_await engine::NextFixedStep{};
    }
}

}  // namespace game
