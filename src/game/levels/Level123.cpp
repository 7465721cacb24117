/*
 * Drives a water jet by voice in stages: sound raises the arm, the first silence after that fixes
 * the aim, and from then on sound raises the pressure and silence lowers it. Particles that reach
 * the shower make Shower123 set waterToShower and start the rain. While that flag is up, hits on
 * the hero wash him and count towards the win; otherwise the jet ends up pushing him. Dry clears
 * the flag every second, so the jet must keep feeding the shower.
 */
#include "game/levels/Level123.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/GameState.h"
#include "game/core/Globe.h"
#include "game/core/Rms.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace level123 {
constexpr float kPressureUp = 0.2f, kPressureDown = 0.5f;
constexpr float kPause = 0.1f;
constexpr float kJetOff = 0.001f;
constexpr engine::Vec2 kPush{-5, 0};
constexpr int kWashedAgain = 50;  // direct hits after a wash, before the jet pushes again
constexpr float kCamMove = 0.3f;
// The intro after the window shuts: the screen dims, the camera goes to meet the truck, the firemen
// call out, and the truck drives up.
constexpr float kDim = 0.3f, kDimTime = 0.2f, kToTruck = 2, kCallAfter = 1, kSaidTime = 2, kCarDrive = 5;
}  // namespace level123

void Player123::GetObj() {
    car = Need(kCar);
    bar = Need(kBar);
    shoot_water = Need(kJet);
    ps = shoot_water ? shoot_water->GetComponent<engine::ParticleSystem>() : nullptr;
    if (shoot_water && !ps) engine::Log::Line("err: no jet emitter on ", kJet.path);
    SetJet();
}

Node* Player123::Cam() const {
    engine::Camera* c = engine::Camera::Main(*scene());
    return c ? c->node() : nullptr;
}

engine::Routine Player123::Flash() {
    World* w = world.Get();
    if (!w) co_return;
    // The camera is moved by hand in this level, so following must be off.
    w->isFollow = false;
    if (!Rms::GetSetRecond("flash_123") && !showFlash) {
        ShowerOff();
        // Without the intro, truck and camera go straight to where the intro's tweens would take
        // them.
        Tool::ChangeX(car.Get(), kCarX);
        Tool::ChangeX(Cam(), kCamX);
        co_return;
    }
    co_await ShowerIntro(2, 0);
    w->Screen(level123::kDim, level123::kDimTime, false);
    co_await engine::Wait(level123::kToTruck);
    if (Node* c = Cam()) Tween::MoveX(NodeRef(c), kCamX, level123::kCamMove);
    co_await engine::Wait(level123::kCallAfter);
    Node* calls = Need(kSaids2);
    Tool::ShowSaids(calls, level123::kSaidTime);
    co_await engine::Wait(calls ? level123::kSaidTime * static_cast<float>(calls->ChildCount()) : 0);
    SoundManager::SoundEffects("fireCar", 0.05f);
    if (car) Tween::MoveX(car, kCarX, level123::kCarDrive).SetEase(engine::Ease::Linear);
    co_await engine::Wait(level123::kCarDrive);
    if (!(w = world.Get()) || w->Decided()) co_return;
    w->Screen(0, level123::kDimTime, false);
    w->SetGState(GameState::playing);
}

float Player123::VolDo(int a) {
    if (canShoot) {
        shoot_speed += static_cast<float>(a) * level123::kPressureUp;
        SetJet();
    } else {
        // The sum grows even when the arm no longer turns: if maxAng were 30, a step from 28 to 30
        // would leave the arm where it is.
        ang_a += a;
        if (ang_a < maxAng)
            if (Node* b = bar.Get()) b->SetLocalRotation(b->LocalRotation() - static_cast<float>(a));
    }
    return level123::kPause;
}

float Player123::MuteDo() {
    // The first silence after the arm has risen ends the aiming, and no method here sets canShoot
    // back. This sample does not lower the pressure, and the new angle reaches the emitter with
    // the next SetJet.
    if (!canShoot && ang_a > 0) {
        // The aim is the shower's, however high the arm went; the arm only lifts the nozzle.
        canShoot = true;
        if (bar && water) shoot_ang = Tool::GetAngle(bar->Position().xy(), water->Position().xy());
    } else {
        // Clamped at zero: from 1.2, three silent samples give 0.7, 0.2 and 0.
        shoot_speed = std::max(0.0f, shoot_speed - level123::kPressureDown);
        SetJet();
    }
    return level123::kPause;
}

// Splits the pressure along the aim: speed 4 at 30 degrees gives about 3.46 across and 2 up. Must
// follow each change of pressure, as it also switches the jet's node on or off.
void Player123::SetJet() {
    const float a = shoot_ang * engine::kDeg2Rad;
    const engine::Vec2 v{std::cos(a) * shoot_speed, std::sin(a) * shoot_speed};
    shootSpeed_x = v.x;
    if (engine::ParticleSystem* e = ps.Get()) e->velocityOverLifetime = v;
    Tool::SetActive(shoot_water.Get(), shoot_speed >= level123::kJetOff);
}

void Player123::OnParticleCollision(Node* from) {
    World* w = world.Get();
    if (!w || w->Decided()) return;
    // The shower's rain washes him only while the jet feeds it; what is left of it is no jet.
    if (from != shoot_water.Get() && !waterToShower) return;
    Node* c = Cam();
    if (!camToPlayer && c) {
        camToPlayer = true;
        Tween::MoveX(NodeRef(c), 0, level123::kCamMove);
        engine::Log::Write("cam move");
    }
    // Hits count only once the camera has come to x = 0; those that land while it is still on its
    // way are dropped.
    if (!c || c->Position().x >= level123::kJetOff) return;
    if (waterToShower) {
        Washing_stand(true);
        washing_b = level123::kWashedAgain;
        // Counted before comparing, so the win comes on hit kWashedAfter + 1.
        if (++washing_a > kWashedAfter) w->End(EndType::win, win_str);
    } else if (++washing_b > kPushedAfter) {
        if (engine::Body* b = rig.Get()) b->AddForce(level123::kPush);
    }
}

// --- Shower123

void Shower123::Start() {
    // Globe::player must be set by now; otherwise hits on the shower are ignored and Dry ends at
    // its first check.
    player = dynamic_cast<Player123*>(Globe::player.Get());
    if (!player) engine::Log::Write("err: the shower's hero is no Player123");
    Node* r = Need(kRain);
    rain = r ? r->GetComponent<engine::ParticleSystem>() : nullptr;
    Rain(false);
    StartRoutine("Dry", Dry());
}

// Acts only on a change, since the hits and Dry call it over and over.
void Shower123::Rain(bool on) {
    engine::ParticleSystem* r = rain.Get();
    if (!r || r->IsPlaying() == on) return;
    if (on)
        r->Play();
    else
        r->Stop();
}

void Shower123::OnParticleCollision(Node*) {
    Player123* p = player.Get();
    if (!p) return;
    p->waterToShower = true;
    Rain(true);
}

// The rain outlasts the last hit by one to two seconds: a hit at 0.4 keeps the flag up for the
// check at 1, which clears it, and the check at 2 stops the rain. The suds go at every check,
// until the next counted hit brings them back.
engine::Routine Shower123::Dry() {
    for (;;) {
        co_await engine::Wait(1);
        Player123* p = player.Get();
        if (!p) co_return;
        if (!p->waterToShower) Rain(false);
        p->waterToShower = false;
        p->Washing_stand(false);
    }
}

}  // namespace game
