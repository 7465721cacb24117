/*
 * Turns sound into pushing credit and silence into its loss. The voice hooks lead to Poop or
 * NoPoop, which return the seconds to pause; enough credit releases a copy of the template, and a
 * routine then lets it sink and ends the level with the win. The mosquito routine runs beside this
 * and reads the shared pooping flag once per visit, on arrival.
 */
#include "game/levels/Level97.h"

#include "engine/base/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace level97 {
constexpr float kPush = 0.5f;  // one push: its credit, the stretch's time and the pause after it
constexpr float kStretched = 1.1f;
constexpr float kSinks = 0.55f, kWinAfter = 2;
constexpr float kSinkGravity = 0.05f;
constexpr engine::Vec2 kMiddle{0, 0};
constexpr engine::Vec2 kBite{-1, -2.2f};
constexpr float kFlyIn = 3, kFlyOff = 5, kDive = 0.5f;
constexpr float kOffX = -5;
}  // namespace level97

void Player97::Start() {
    Player::Start();
    body = Need(kBodys);
    sweat = Need(kSweat);
    shit = Need(kShitTp);
    // Worked out once here, so later changes to either value do not count. 7 s over 2 drops gives
    // one per 3.5 s; sweatNo must not be 0.
    sweatTime = poopTime / static_cast<float>(sweatNo);
    StartRoutine("Mosquito", Mosquito());
    engine::Log::Write("start------");
}

float Player97::Poop() {
    ToHead("alarm");
    pooping = true;
    if (body && body->LocalScale().y < level97::kStretched)
        Tween::ScaleY(body, level97::kStretched, level97::kPush);
    sweatTime_a += level97::kPush;
    poopTime_a += level97::kPush;
    if (sweatTime_a >= sweatTime) {
        sweatTime_a = 0;
        Sweat();
    }
    // The credit must exceed poopTime. With the defaults the 14th push makes exactly 7.0, which
    // shows the sweat drop, and the 15th releases.
    if (poopTime_a > poopTime) OutShit();
    return level97::kPush;
}

float Player97::NoPoop() {
    ToHead("init");
    pooping = false;
    if (!body || body->LocalScale().y <= 1) return 0;
    engine::Ref<Player97> self(this);
    // The pooping flag falls at once, but credit and sweat go when the 0.5 s shrink is over; the
    // returned pause is just as long.
    Tween::ScaleY(body, 1, level97::kPush).OnComplete([self] {
        if (!self) return;
        self->RemoveSweat();
        self->sweatTime_a = 0;
        self->poopTime_a = 0;
    });
    return level97::kPush;
}

void Player97::Sweat() {
    Node* s = sweat.Get();
    if (!s) return;
    for (const auto& drop : s->Children()) {
        // The first hidden drop is shown; with all of them out nothing happens.
        if (drop->ActiveSelf()) continue;
        drop->SetActive(true);
        return;
    }
}

void Player97::RemoveSweat() {
    if (Node* s = sweat.Get())
        for (const auto& drop : s->Children()) drop->SetActive(false);
}

void Player97::OutShit() {
    World* w = world.Get();
    if (!w || w->Decided()) return;
    ToHead("jump");
    // Not decided yet: a mosquito already diving at him still gets there first.
    w->SetGState(GameState::end);
    // A mosquito arriving from now on finds him not pushing and flies off.
    pooping = false;
    Node* t = shit.Get();
    Node* copy = t ? scene()->Instantiate(*t, t->Parent()) : nullptr;
    if (copy) {
        copy->SetPosition(t->Position());
        // The fish of Player98 look the copy up in the scene by this name.
        copy->name = kShit;
        copy->SetActive(true);
    }
    engine::Log::Write("poop");
    StartRoutine("OutShit", Released(NodeRef(copy)));
}

engine::Routine Player97::Released(NodeRef copy) {
    co_await engine::Wait(level97::kSinks);
    NoPoop();
    // The copy may have been destroyed on its way down; splash and win follow all the same.
    if (copy) {
        if (auto* b = copy->GetComponent<engine::Body>()) {
            b->SetVelocity({0, 0});
            b->gravityScale = level97::kSinkGravity;
        }
    }
    DropAn(0.5f, 0.5f, -1.16f);
    SoundManager::SoundEffects("putong", 0.5f);
    // The win falls 2.55 s after the release, so a 0.5 s dive already begun ends well before it.
    co_await engine::Wait(level97::kWinAfter);
    if (World* w = world.Get()) w->End(EndType::win, win_str);
}

void Player97::DropAn(float sca_x, float sca_y, float pt_x) {
    Node* drop = Need(kDrop);
    if (!drop) return;
    Tool::ChangeX(drop, pt_x);
    Tween::Scale(NodeRef(drop), engine::Vec2{sca_x, sca_y}, 0.3f).SetLoops(2, engine::LoopType::Yoyo);
}

engine::Routine Player97::Mosquito() {
    NodeRef mosquito(Need(kMosquito));
    if (!mosquito) co_return;
    const engine::Vec2 home = mosquito->Position().xy();
    for (;;) {
        // 1 to 19 whole seconds, as the upper bound is left out.
        co_await engine::Wait(engine::Random::Int(1, 20));
        if (!mosquito) co_return;
        // Measured from the starting place, so the random heights do not add up over several
        // visits.
        mosquito->SetPosition(home + engine::Vec2{0, engine::Random::Float(-3, 3)});
        Tween::Move(mosquito, level97::kMiddle, level97::kFlyIn);
        co_await engine::Wait(level97::kFlyIn);
        World* w = world.Get();
        if (!w || w->Decided() || !mosquito) co_return;
        if (!pooping) {
            Tween::MoveX(mosquito, level97::kOffX, level97::kFlyOff);
            co_await engine::Wait(level97::kFlyOff);
            continue;
        }
        // The bite is certain from here: a poop released during the dive comes too late.
        Tween::Move(mosquito, level97::kBite, level97::kDive).OnComplete([w = world] {
            if (World* wr = w.Get()) wr->End(EndType::lose, "");
        });
        co_return;
    }
}

}  // namespace game
