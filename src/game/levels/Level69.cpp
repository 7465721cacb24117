/*
 * Turns the voice into the speed and angle of a particle stream and lets that stream kill an ant
 * before its walk ends. The voice handlers step piss_speed and Piss writes it to the emitter,
 * until StartPissOver shuts them out and a routine runs the speed down. Ant69 counts the hits by
 * itself; its Die and OnComplate compete for the result, and the end flag makes the first accepted
 * death final. SetAtAntLook only reads the ant's life, to choose the hero's face.
 */
#include "game/levels/Level69.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/ParticleSystem.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tween.h"
#include "game/core/Globe.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/hero/MoveChangeDir.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;

namespace level69 {
// Degrees of the stream's angle per unit of its speed: it leaves almost level at 1, at 67.5 degrees at 7.5.
constexpr float kArcPerSpeed = 9;
// The drowned ant: turns over after a moment, fades, and the win follows half a second later.
constexpr float kTurnOver = 0.1f;
constexpr float kFade = 2;
// 2.6 seconds in all, counted from the moment Die is accepted.
constexpr float kWinAfter = kTurnOver + kFade + 0.5f;
}  // namespace level69

Player69::Player69() {
    lose_str = "对不起，是我不会尿~";
    redo_str = "我要尿";
    // He stands still; his face is the ant-watcher's (or the level's), not the walker's.
    autoHeadLook = false;
}

void Player69::Start() {
    Player::Start();
    if (Node* p = Need(kPiss)) {
        ps = p->GetComponent<engine::ParticleSystem>();
        if (!ps) engine::Log::Line("err: no stream emitter on ", kPiss.path);
    }
    ant_tr = scene()->Find(kAnt.path);
    // Gives the emitter its starting velocity without waiting for the first voice reading.
    Piss();
    StartRoutine("SetAtAntLook", SetAtAntLook());
}

float Player69::MuteDo() {
    Piss_reduce();
    return 0;
}

float Player69::MinVolDo() {
    Piss_add();
    // The pause before the next reading limits sound to about ten steps a second, so going from
    // the lowest speed to the highest takes a little over three seconds.
    return 0.1f;
}

float Player69::MaxVolDo() {
    Piss_add();
    return 0.1f;
}

void Player69::Piss_add() {
    if (pissOver) return;
    // The limit is tested before the step, so the last one may pass it slightly: from 1, steps of
    // 0.2 reach 7.4 and then 7.6.
    if (piss_speed < max_speed) piss_speed += speed_inv;
    Piss();
}

void Player69::Piss_reduce() {
    if (pissOver) return;
    // A step down is 0.04, a fifth of a step up.
    if (piss_speed > min_speed) piss_speed -= speed_inv / 5;
    Piss();
}

void Player69::Piss() {
    engine::ParticleSystem* e = ps.Get();
    if (!e) return;
    // Speed sets both strength and angle: at 5 the stream leaves at 45 degrees with a velocity of
    // about (3.5, 3.5).
    const float a = level69::kArcPerSpeed * piss_speed * engine::kDeg2Rad;
    e->velocityOverLifetime = {piss_speed * std::cos(a), piss_speed * std::sin(a)};
}

void Player69::StartPissOver() {
    if (pissOver) return;
    engine::Log::Write("piss over");
    // From here Piss_add and Piss_reduce return at once, which leaves the speed to the routine
    // alone.
    pissOver = true;
    StartRoutine("PissOver", PissOver());
}

engine::Routine Player69::PissOver() {
    for (;;) {
        // From 7.5 this takes 17 physics steps, ending at about 0.7.
        piss_speed -= 0.4f;
        Piss();
        if (piss_speed <= min_speed) {
            // It stops after its current cycle; what is out still falls.
            if (engine::ParticleSystem* e = ps.Get()) e->looping = false;
            co_return;
        }
        co_await engine::NextFixedStep{};
    }
}

Ant69* Player69::ActiveAnt() const {
    Node* a = ant_tr.Get();
    return a && a->ActiveInHierarchy() ? a->GetComponent<Ant69>() : nullptr;
}

engine::Routine Player69::SetAtAntLook() {
    const Ant69* ant = ActiveAnt();
    if (!ant) co_return;
    float seen = ant->life;
    while (Enabled()) {
        co_await engine::Wait(1);
        // Fetched again after each wait, since the ant may have gone or been switched off during
        // that second.
        ant = ActiveAnt();
        if (!ant || !Enabled()) co_return;
        if (ant->life < seen) {
            ToHead("jump");
            seen = ant->life;
        } else {
            ToHead("init");
        }
    }
}

// --- the ant

void Ant69::Start() {
    // May stay null: Die then wins with an empty line, and OnComplate skips stopping the stream.
    player = dynamic_cast<Player69*>(Globe::player.Get());
    if (!player) engine::Log::Write("err: the ant's hero is no Player69");
    if (Node* w = Need(kWorld)) world = w->GetComponent<World>();
    lifeBar = Need(kLifeBar);
    if (auto* walk = node()->GetComponent<engine::PathTween>())
        walk->SetOnComplete([self = engine::Ref<Ant69>(this)] {
            if (self) self->OnComplate();
        });
}

void Ant69::LateUpdate() {
    Node* bar = lifeBar.Get();
    if (!bar) return;
    Tool::ChangeX(bar, node()->Position().x);
    // A life that is no multiple of 3 ends below 0, and a negative scale would mirror the bar.
    bar->SetLocalScale({std::max(0.0f, life), 4});
}

void Ant69::OnParticleCollision(Node*) {
    // Many particles can strike within a second; life_b lets one count and stays false until
    // Rearm. A life of 90 takes 30 counted hits, so at least 29 seconds.
    if (end || !life_b) return;
    life_b = false;
    life -= 3;
    StartRoutine("Rearm", Rearm());
    if (life <= 0) Die(0.1f);
}

engine::Routine Ant69::Rearm() {
    co_await engine::Wait(1);
    life_b = true;
}

void Ant69::StopAn() {
    if (auto* walk = node()->GetComponent<engine::PathTween>()) walk->Kill();
    if (auto* turn = node()->GetComponent<MoveChangeDir>()) turn->Remove();
}

void Ant69::Die(float down_dis) {
    if (end) return;
    World* w = world.Get();
    // Decided now, shown once it has sunk and faded: nothing may overtake the win meanwhile.
    if (!w || !w->EndAfter(level69::kWinAfter, EndType::win, player ? player->win_str : "")) return;
    // Set only once EndAfter has accepted the win. If it refuses, the ant stays alive and keeps
    // walking.
    end = true;
    // Otherwise the path tween would go on moving the ant while BellyUp places it.
    StopAn();
    StartRoutine("Die", BellyUp(down_dis));
}

engine::Routine Ant69::BellyUp(float down_dis) {
    co_await engine::Wait(level69::kTurnOver);
    Node* ant = node();
    const engine::Vec2 sc = ant->LocalScale();
    ant->SetLocalScale({sc.x, -sc.y});
    const engine::Vec3 at = ant->Position();
    ant->SetPosition(engine::Vec3{at.x, at.y - down_dis, at.z});
    SoundManager::SoundEffects("pa", 0.5f);
    if (Node* said = Need(kSaid)) {
        // Half a unit above where the ant now lies: dropped by 0.1 from a height of 2, it is at
        // 1.9 and the words at 2.4.
        said->SetPosition(engine::Vec2{at.x, at.y - down_dis + 0.5f});
        Tool::ShowSaid(said, 2);
    }
    engine::Tween::Fade(NodeRef(ant), 0, level69::kFade);
}

void Ant69::OnComplate() {
    // A walk that finishes after the death was accepted must not turn the win into a loss.
    if (end) return;
    if (Player69* p = player.Get()) p->StartPissOver();
    if (World* w = world.Get()) w->End(EndType::lose, "");
}

}  // namespace game
