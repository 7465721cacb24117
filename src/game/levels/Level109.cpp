#include "game/levels/Level109.h"

#include "engine/base/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace level109 {
constexpr float kDriftTo = 3, kDriftFor = 50;
constexpr int kDriftLoops = 100;
constexpr float kLineLength = 3;  // the hook hangs this far below the rod's tip
constexpr float kReelFor = 0.5f;
constexpr float kEmptyAfter = 1.5f;
// The splash comes half a second after the shout, "up" half a second later, the win two after the splash.
constexpr float kSplashAfter = 0.5f, kUpAfter = 0.5f, kWinAfter = 2.5f;
constexpr float kBiteStrength = 0.1f;
constexpr int kBiteVibrato = 4;
constexpr float kWriggleFor = 4;
constexpr int kStepsPerSecond = 50;
}  // namespace level109

void Player109::Start() {
    Player::Start();
    fishObj = Need(kFishObj);
    floating = Need(kFloating);
    if (Node* f = floating.Get()) floatHome = f->LocalPosition();
    // A sitting hero's face is chosen by the code, not by how he stands.
    autoHeadLook = false;
    if (Node* water = Need(kWater))
        Tween::MoveX(NodeRef(water), level109::kDriftTo, level109::kDriftFor)
            .SetEase(engine::Ease::Linear)
            .SetLoops(level109::kDriftLoops, engine::LoopType::Yoyo);
    StartRoutine("Fishing", Fishing());
}

void Player109::ShakeFloat(float seconds, float strength, int vibrato) {
    Node* f = floating.Get();
    if (!f) return;
    // Each shake starts from the float's rest, whatever the last one left.
    Tween::Kill(f);
    f->SetLocalPosition(floatHome);
    Tween::ShakePosition(floating, seconds, strength, vibrato, 90, true);
}

engine::Routine Player109::Fishing() {
    const float quiet = static_cast<float>(fish_time - 10);
    ShakeFloat(quiet, level109::kBiteStrength, 1);
    // The draws keep the physics clock: 50 steps a second.
    co_await engine::FixedSteps(level109::kStepsPerSecond * (fish_time - 10));
    for (;;) {
        World* w = world.Get();
        if (!w || w->Decided()) co_return;
        // 1 to fish_time - 1.
        const bool bite = engine::Random::Int(1, fish_time) == kBite;
        const int v = bite ? level109::kBiteVibrato : 1;
        ShakeFloat(1, level109::kBiteStrength * static_cast<float>(v), v);
        if (bite) {
            engine::Log::Write("fish come");
            eated = true;
        }
        co_await engine::FixedSteps(level109::kStepsPerSecond);
        w = world.Get();
        if (bite && w && w->GState() == GameState::playing) {
            w->End(EndType::lose, "");
            co_return;
        }
    }
}

float Player109::MaxVolDo() {
    HookUp();
    return 2;
}

void Player109::HookUp() {
    World* w = world.Get();
    if (!w || w->Decided()) return;
    if (test) eated = true;
    const bool caught = eated;
    w->EndAfter(caught ? level109::kWinAfter : level109::kEmptyAfter, caught ? EndType::win : EndType::lose,
                caught ? win_str : "");
    ToBody(kSetup.Name());
    ToHead(kJump.Name());
    if (Node* f = floating.Get()) {
        Tween::Kill(f);
        f->SetLocalPosition(floatHome);
    }
    if (Node* tip = Need(kRodTip))
        Tween::Move(fishObj, tip->Position().xy() - engine::Vec2{0, level109::kLineLength},
                    level109::kReelFor);
    if (caught) {
        StartRoutine("Landed", Landed());
        return;
    }
    // An empty hook: the line alone comes up.
    if (Node* obj = fishObj.Get())
        for (int i = 1; i < obj->ChildCount(); ++i) obj->Child(i)->SetActive(false);
}

engine::Routine Player109::Landed() {
    co_await engine::Wait(level109::kSplashAfter);
    if (Node* drop = Need(kDrop))
        Tween::ScaleY(NodeRef(drop), 0.6f, 0.5f).SetLoops(2, engine::LoopType::Yoyo);
    SoundManager::SoundEffects("fallWater", 0.5f);
    if (Node* said = world_tr ? world_tr->Find(kSaid.Name()) : nullptr) Tool::ShowSaid(said, 2);
    co_await engine::Wait(level109::kUpAfter);
    SoundManager::SoundEffects("up", 0.5f);
    FishOk_an();
}

void Player109::FishOk_an() {
    Node* obj = fishObj.Get();
    if (!obj) return;
    // Each catch swings from the hook, so the line stays on the rod.
    for (int i = 1; i < obj->ChildCount(); ++i) {
        NodeRef c(obj->Child(i));
        Tween::ShakePosition(c, level109::kWriggleFor, 0.1f, 5, 90, true);
        Tween::ShakeRotation(c, level109::kWriggleFor, 45, 10, 90, true);
    }
}

}  // namespace game
