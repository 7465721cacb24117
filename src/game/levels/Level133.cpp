/*
 * Turns the loudness of a voice into standing, walking or punching, and gives the kangaroo its
 * poses, moves and attack. A punch starts PunchMissed, which loses the level unless something has
 * changed the state in time; touching the kangaroo wins, and NearLost watches the distance on each
 * fixed step. These compete for one result held by World, so each asks it before acting. The
 * kangaroo's own attack isn't started here; it is a static routine for a behaviour that passes in
 * both fighters.
 */
#include "game/levels/Level133.h"

#include "engine/base/Log.h"
#include "engine/core/Contact.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/core/Globe.h"
#include "game/core/Rms.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;
using engine::Vec2;

namespace level133 {
constexpr float kJumpDelay = 0.5f, kJumpHeight = 2;
constexpr float kWalkFor = 10;
constexpr float kListenEvery = 0.1f;
// The attack: a random wait, a low hop to just in front of him, the blow a moment after it lands.
constexpr float kWaitMin = 0.1f, kWaitMax = 3;
constexpr float kInFront = 1, kHopHeight = 0.3f, kHopTime = 0.2f;
constexpr float kBlowAfter = 0.7f, kBlowFor = 0.2f;
constexpr float kFistFor = 0.1f, kMissedAfter = 0.5f;
// Too close: it hops at him.
const Vec2 kHopAt{-0.5f, 0};
constexpr float kHopAtHeight = 1, kHopAtTime = 0.3f;
constexpr float kTiltTo = -10;
}  // namespace level133

// --- the kangaroo

void Kangaroo133::Pose(std::string_view name, float t, std::string_view then) {
    Tool::ChooseName(node(), name, t, then);
}

float Kangaroo133::Watch(float t) {
    Pose(kWatch.Name(), t, kStand.Name());
    return t;
}

void Kangaroo133::Turn(int dir) {
    const Vec2 s = node()->LocalScale();
    // This multiplies the present scale, so the result depends on how it faced before. From a
    // positive x, dir 1 gives a negative one and it faces right, while dir -1 changes nothing and
    // it stays facing left.
    node()->SetLocalScale({s.x * static_cast<float>(-dir), s.y});
}

void Kangaroo133::Jump(float dis, int dir, float t) {
    Turn(dir);
    engine::Ref<Kangaroo133> me(this);
    // Bound to the kangaroo: killing its tweens calls the bound off too.
    Tool::ObjDelayDo(node(), level133::kJumpDelay, [me, dis, dir, t] {
        if (!me) return;
        me->Pose(kJump.Name());
        Tween::Jump(NodeRef(me->node()), {dis * static_cast<float>(dir), 0}, level133::kJumpHeight, 1, t)
            .SetRelative()
            .OnComplete([me] {
                if (!me) return;
                me->Pose(kStand.Name());
                // A kangaroo scaled below full height lands without the thud.
                if (me->node()->LocalScale().y >= 1) SoundManager::SoundEffects("toGround", 0.5f);
            });
    });
}

void Kangaroo133::Walk(int dir) {
    Turn(dir);
    Pose(kWalk.Name());
    // One even tween covers the whole walk: 2 units a second for 10 s, so dir -1 moves it 20 units
    // to the left.
    Tween::MoveX(NodeRef(node()), static_cast<float>(dir) * kWalkSpeed * level133::kWalkFor,
                 level133::kWalkFor)
        .SetRelative()
        .SetEase(engine::Ease::Linear);
}

engine::Routine Kangaroo133::Ismute(engine::Ref<Player> hero) {
    for (;;) {
        if (!hero) co_return;
        if (hero->GetVolume() >= hero->walkMinVol) {
            is_mute = false;
            co_return;
        }
        co_await engine::Wait(level133::kListenEvery);
    }
}

engine::Routine Kangaroo133::Boxing(engine::Ref<Kangaroo133> self, engine::Ref<Player> hero) {
    if (!self || !hero) co_return;
    // Set before the listener starts, so that a sound heard at once isn't wiped out. Ismute ends
    // at the first sound, so the flag then stays false until the next attack.
    self->is_mute = true;
    self->StartRoutine("Ismute", self->Ismute(hero));
    co_await engine::Wait(engine::Random::Float(level133::kWaitMin, level133::kWaitMax));
    // Either fighter may be gone after a wait, and this routine can outlive the kangaroo because
    // it runs on another behaviour. So both Refs are tested again before use.
    World* w = hero ? hero->GetWorld() : nullptr;
    if (!self || !w || w->Decided()) co_return;
    // His place is read after the random wait, so the hop goes to where he is now: a hero at x 3
    // brings it down at x 4, at its own height.
    const Vec2 to{hero->node()->Position().x + level133::kInFront, self->node()->Position().y};
    Tween::Jump(NodeRef(self->node()), to, level133::kHopHeight, 1, level133::kHopTime);
    co_await engine::Wait(level133::kHopTime);
    if (!self || !hero) co_return;
    // Landed. Heard nothing while it waited: the voice may answer now; otherwise the blow can't be dodged.
    w = hero->GetWorld();
    if (self->is_mute && w && !w->Decided()) w->SetGState(GameState::playing);
    self->StopRoutine("Ismute");
    co_await engine::Wait(level133::kBlowAfter);
    if (!self) co_return;
    self->Pose("attack", level133::kBlowFor, kStand.Name());
    engine::Log::Write("boxing");
}

// --- the hero

void Player133::Start() {
    Player::Start();
    if (Node* k = Need(kKangaroo)) {
        kangaroo = k->GetComponent<Kangaroo133>();
        if (!kangaroo) engine::Log::Write("err: the kangaroo has no Kangaroo133");
    }
    autoHeadLook = false;
    StartRoutine("Flash", Flash());
    StartRoutine("NearLost", NearLost());
}

bool Player133::Playing() const {
    const World* w = world.Get();
    return w && w->GState() == GameState::playing;
}

void Player133::SetState(GameState s) {
    if (World* w = world.Get(); w && !w->Decided()) w->SetGState(s);
}

engine::Routine Player133::Flash() {
    // The record is asked first, so GetSetRecond runs even when showFlash forces the intro.
    if (!Rms::GetSetRecond("flash_133") && !showFlash) co_return;
    SetState(GameState::said);
    Tool::ShowSaid(Need(kSaid0), 2);
    co_await engine::Wait(2.5);
    if (Kangaroo133* k = kangaroo.Get()) k->Watch(2);
    co_await engine::Wait(2);
    Tool::ShowSaid(Need(kSaid1), 2);
    co_await engine::Wait(2.5);
    if (Kangaroo133* k = kangaroo.Get()) k->Watch(2);
    SetState(GameState::playing);
    if (World* w = world.Get()) w->ShowHelpStr(2);
}

float Player133::MuteDo() {
    ToBody(kStand.Name());
    return 0.02f;
}

float Player133::MinVolDo() {
    ToBody(kWalkPose.Name());
    Walk();
    return 0;
}

float Player133::MaxVolDo() {
    Boxing();
    return 1;
}

void Player133::Boxing() {
    ToBody(kBoxing.Name(), level133::kFistFor, kStand.Name());
    StartRoutine("Boxing", PunchMissed());
}

engine::Routine Player133::PunchMissed() {
    co_await engine::Wait(level133::kMissedAfter);
    // Still playing: the fist reached nothing.
    World* w = world.Get();
    // The fist shows for 0.1 s and the check comes at 0.5, which leaves time for a contact to be
    // reported. Any state but playing means something else took over, and the miss is dropped.
    if (!w || w->GState() != GameState::playing) co_return;
    Globe::endBtStr = "继续";
    w->End(EndType::lose, kMissed);
}

void Player133::Win() {
    if (Kangaroo133* k = kangaroo.Get()) k->Jump(6, 1, 0.5f);
}

void Player133::Reel(Callback then) {
    Kangaroo133* k = kangaroo.Get();
    if (!k) return;
    // Two passes tilt it to -10 degrees and back, 0.4 s in all. With no kangaroo the function
    // returns early and `then` is never called.
    Tween::Rotate(NodeRef(k->node()), level133::kTiltTo, kTilt)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete(std::move(then));
}

engine::Routine Player133::NearLost() {
    for (;;) {
        World* w = world.Get();
        Kangaroo133* k = kangaroo.Get();
        // A decided level stays decided: a hero who slides up to it after a landed punch has won.
        if (!w || !k || w->Decided()) co_return;
        // canBox has to be false during an attack: the kangaroo lands 1 unit in front of him,
        // inside the 1.24 limit, and would lose him the level by its own hop. The loop keeps
        // running meanwhile, so setting canBox again is enough to rearm the rule.
        if (canBox && k->node()->Position().x - node()->Position().x <= kTooClose) {
            if (!w->EndAfter(level133::kHopAtTime, EndType::lose)) co_return;
            engine::Ref<Player133> me(this);
            Tween::Jump(NodeRef(k->node()), level133::kHopAt, level133::kHopAtHeight, 1, level133::kHopAtTime)
                .SetRelative()
                .OnComplete([me] {
                    if (me) me->ToBody(kStand.Name());
                });
            co_return;
        }
        co_await engine::NextFixedStep{};
    }
}

void Player133::OnContactEnter(const engine::Contact& c) {
    Player::OnContactEnter(c);
    Node* other = c.other;
    World* w = world.Get();
    if (!other || other->name != kKangaroo.Name() || !w) return;
    // Claiming first keeps a second contact from starting another reel. The 3.2 s are 0.4 of
    // reeling, 0.8 of delay and 2 more, in which Jump waits 0.5 s and bounds for 0.5.
    if (!w->EndAfter(2 * kTilt + kWinDelay + kWinAfter, EndType::win, win_str)) return;
    engine::Ref<Player133> me(this);
    Reel([me] {
        Tool::Delay_do(
            [me] {
                if (me) me->Win();
            },
            kWinDelay);
    });
    SoundManager::SoundEffects("boxing", 0.5f);
    Tool::CloseTri(other, 0);
}

}  // namespace game
