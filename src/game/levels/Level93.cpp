/*
 * Runs a stealth walk towards a watching girl. After an optional intro, three routines run side by
 * side: one turns her at intervals, one pulses the heart, and one judges him at each physics step.
 * They share no watch flag: the judge reads whether her watch pose or the eye is active, so
 * whatever shows either of them makes movement a loss. Being caught is tested before the win, and
 * the win before the fall hook.
 */
#include "game/levels/Level93.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/core/Rms.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace level93 {
// Used both as distance and as seconds, so he creeps at 1 unit per second whatever the value.
constexpr float kCreep = 0.2f;       // how far one soft sound moves him, and for how long
constexpr float kReach = 1.2f;       // this close to her is close enough
constexpr float kMoved = 0.001f;     // less than this in a step is standing still
constexpr float kSaidTime = 2;       // each bubble of a talk
constexpr float kAfterSaids = 0.3f;  // the pause a talk ends with
constexpr float kFlutterEnd = 4;     // the win without the talk
}  // namespace level93

void Player93::Start() {
    Player::Start();
    girl = Need(kGirl);
    eye = Need(kEye);
    heart = Need(kHeart);
    // The record is asked before showFlashSaid is looked at, so a forced intro still uses up the
    // first time.
    const bool seen = !Rms::GetSetRecond(kIntroKey);
    if (seen && !showFlashSaid) {
        StartGame();
    } else {
        StartRoutine("Intro", Intro());
    }
}

engine::Routine Player93::Intro() {
    World* w = world.Get();
    if (!w) co_return;
    w->SetGState(GameState::said);
    w->ShowHelpStr(2);
    co_await engine::Wait(3);
    co_await ShowSaids_(NodeRef(Need(kSaid1s)), level93::kSaidTime, {});
    // The talk took time, so the world is fetched again; a level decided meanwhile must not go
    // back to playing.
    w = world.Get();
    if (!w || w->Decided()) co_return;
    w->SetGState(GameState::playing);
    StartGame();
}

void Player93::StartGame() {
    StartRoutine("GirlWatch", GirlWatch());
    StartRoutine("HeartFlash", HeartFlash());
    StartRoutine("Win_Lost", Win_Lost());
}

float Player93::MinVolDo() {
    NodeRef self(node());
    // Two loops of 0.1 s bring the tilt back just as the 0.2 s step ends, and the returned 0.2 s
    // keeps the next step from overlapping.
    Tween::Rotate(self, angle, 0.1f).SetLoops(2, engine::LoopType::Yoyo);
    Tween::MoveX(self, level93::kCreep, level93::kCreep).SetRelative();
    return level93::kCreep;
}

engine::Routine Player93::GirlWatch() {
    if (test) co_return;
    co_await engine::Wait(3);
    co_await engine::Wait(1);
    for (;;) {
        World* w = world.Get();
        Node* g = girl.Get();
        if (!w || w->Decided() || !g) co_return;
        // The upper bound is left out of the draw: rang_max 6 gives 1 to 5, a 1 in 5 chance per
        // round. With rang_max 3 she would never watch.
        const bool watch = engine::Random::Int(1, rang_max) == 3;
        if (watch && Tool::IsOutScreen(g, 0, 0)) {
            Tool::SetActive(eye.Get(), true);
        } else {
            Tool::SetActive(eye.Get(), false);
            Tool::ChooseName(g, watch ? kGirlWatch.Name() : kGirlStand.Name(), -1, "");
        }
        co_await engine::Wait(1);
    }
}

void Player93::StopWatching() {
    // Stopped first, or a later round could turn her again; then both signs that Iswatch reads are
    // cleared.
    StopRoutine("GirlWatch");
    Tool::SetActive(eye.Get(), false);
    Tool::ChooseName(girl.Get(), kGirlStand.Name(), -1, "");
}

bool Player93::Iswatch() const {
    const Node* g = girl.Get();
    const Node* w = g ? g->Find(kGirlWatch.Name()) : nullptr;
    const Node* e = eye.Get();
    return (w && w->ActiveSelf()) || (e && e->ActiveSelf());
}

float Player93::BeatGap() const {
    const Node* g = girl.Get();
    // A gap of 4 gives one beat per second; from 0.8 down, kBeat takes over.
    const float gap = g ? g->Position().x - node()->Position().x : 0;
    // Right next to her (or past her) it would beat every frame.
    return std::max(kBeat, gap * 0.25f);
}

engine::Routine Player93::HeartFlash() {
    for (;;) {
        co_await engine::Wait(BeatGap());
        World* w = world.Get();
        if (!w || w->Decided()) co_return;
        // Down and up together take kBeat, so even at the shortest gap one beat is over before the
        // next begins.
        if (heart) Tween::Fade(heart, 0.3f, kBeat / 2).SetLoops(2, engine::LoopType::Yoyo);
    }
}

engine::Routine Player93::Win_Lost() {
    float lastX = node()->Position().x;
    for (;;) {
        co_await engine::NextFixedStep{};
        World* w = world.Get();
        // Over: nothing he does counts any more.
        if (!w || !w->Enabled()) co_return;
        const float x = node()->Position().x;
        moving = std::fabs(x - lastX) >= level93::kMoved;
        lastX = x;
        if (moving && !w->Decided() && Iswatch()) {
            w->End(EndType::lose, kCaught);
            co_return;
        }
        // Win refuses a decided level, but the loop runs on until the world is disabled, so a fall
        // is still noticed.
        if (Win() || FallDownDie()) co_return;
    }
}

bool Player93::Win() {
    World* w = world.Get();
    const Node* g = girl.Get();
    if (!w || w->Decided() || !g || node()->Position().x < g->Position().x - level93::kReach) return false;
    Node* talk = Need(kSaids);
    const bool firstWin = Rms::GetSetRecond(kTalkKey);
    const bool withTalk = talk && (firstWin || showFlashSaid);
    // Three bubbles make 3 * 2 + 0.3 = 6.3 s.
    const float show =
        withTalk ? static_cast<float>(talk->ChildCount()) * level93::kSaidTime + level93::kAfterSaids
                 : level93::kFlutterEnd;
    if (!w->EndAfter(show, EndType::win, kNaive)) return false;
    SoundManager::SoundEffects("heartJump", 0.4f);
    // She turns round to see who it is.
    Tool::ChooseName(girl.Get(), kGirlWatch.Name(), -1, "");
    if (withTalk) {
        Tool::ShowSaids(talk, level93::kSaidTime);
        return true;
    }
    // 15 loops of 0.2 s flutter for 3 s, inside the 4 s before the win.
    if (heart) Tween::Fade(heart, 0.5f, 0.2f).SetLoops(15, engine::LoopType::Yoyo);
    engine::Ref<Player93> self(this);
    Tool::ObjDelayDo(node(), 1, [self] {
        Node* said = self ? self->Need(kSaid) : nullptr;
        if (!said) return;
        self->PlayerSaid(said, 1, level93::kSaidTime);
        const engine::Vec3 p = said->Position();
        said->SetPosition(engine::Vec3{p.x, p.y + 2, p.z});
    });
    return true;
}

}  // namespace game
