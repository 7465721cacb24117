/*
 * Adds a swatting bar and a way to heaven to the rolling hero. Each physics step rolls him and
 * then tests for a scream at the sign; success switches the game state away from playing, which
 * stops both the rolling and the test, and leaves the rest to the timed routine Ascend.
 */
#include "game/levels/Level20.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Contact.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "game/core/GameState.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

void Player20::Start() {
    Player17::Start();
    heaven_sign = Need(kHeavenSign);
}

void Player20::OnContactEnter(const engine::Contact& c) {
    Player17::OnContactEnter(c);
    Node* bar = c.other;
    if (!bar || bar->name != kRoteBar.Name()) return;
    engine::Body* b = rig.Get();
    if (b) {
        const engine::Vec2 v = b->Velocity();
        engine::Log::Line("collision speed=(", v.x, ", ", v.y, ")");
        // Drops the speed he came in with, so it doesn't add to the bar's blow.
        b->SetVelocity({0, 0});
    }
    // The bar swats him away.
    if (auto* barBody = (c.otherBody ? c.otherBody : bar)->GetComponent<engine::Body>())
        barBody->SetAngularVelocity(barBody->AngularVelocity() * 5);
    Tool::CloseTri(bar, 0);
}

void Player20::FixedUpdate() {
    World* w = world.Get();
    if (!w || w->GState() != GameState::playing) return;
    Roll();
    Node* sign = heaven_sign.Get();
    // Only X counts: he may be at any height.
    if (!sign || std::fabs(node()->Position().x - sign->Position().x) > kSignReach) return;
    volume = GetVolume();
    if (volume >= kHeavenVol) IntoHeaven();
}

void Player20::IntoHeaven() {
    World* w = world.Get();
    if (!w || w->Decided()) return;
    // Out of the simulation, the tween alone moves him.
    if (engine::Body* b = rig.Get()) b->simulated = false;
    w->SetGState(GameState::other);
    if (Node* bg = Need(kMoveBg)) bg->SetActive(false);
    // 10 is the world height he ends at, not a distance to climb.
    Tween::MoveY(NodeRef(node()), 10, 1.5f).SetEase(engine::Ease::OutSine);
    SoundManager::SoundEffects("o", 0.5f);
    StartRoutine("IntoHeaven", Ascend());
}

// The win falls 2.5 + 2 + 4 = 8.5 s after the lift-off.
engine::Routine Player20::Ascend() {
    co_await engine::Wait(2.5);
    if (Node* heaven = Need(kHeaven)) heaven->SetActive(true);
    if (Node* bc = Need(kHeavenBc)) Tween::Fade(NodeRef(bc), 1, 1);
    co_await engine::Wait(2);
    if (Node* cars = Need(kHeavenCars)) cars->SetActive(true);
    SoundManager::SoundEffects("car_call", 0.5f);
    co_await engine::Wait(4);
    if (World* w = world.Get()) w->End(EndType::win, win_str);
}

}  // namespace game
