/*
 * Sets a steadily growing rain against the hearts that weaken it. The emitter's rateOverTime is
 * the only record of the strength: AddRain raises it on a clock, Heart73 lowers it, and both go
 * through ChangeRain. The ending starts when AddRain finds the rain gone or when the last heart is
 * sent, and RainStops plays it.
 */
#include "game/levels/Level75.h"

#include <cmath>

#include "engine/render/ParticleEmitter.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/hero/FrameAnimation.h"
#include "game/screens/World.h"

namespace game {

using engine::NodeRef;
using engine::Tween;

namespace level75 {
constexpr float kRainStep = 4;
// The cloud turns into a heart, the girl waits, walks under it and smiles.
constexpr float kTurn = 2, kBeforeWalk = 1, kWalk = 3, kBeforeSmile = 1, kAfterSmile = 1.5f;
}  // namespace level75

void Player75::Start() {
    Player73::Start();
    cloud = Need(kCloud);
    if (engine::Node* rain = Need(kRain)) rain_ps = rain->GetComponent<engine::ParticleEmitter>();
    if (engine::ParticleEmitter* ps = rain_ps.Get()) ps->rateOverTime = static_cast<float>(startRain);
    StartRoutine("AddRain", AddRain());
}

int Player75::ChangeRain(int no) {
    engine::ParticleEmitter* ps = rain_ps.Get();
    if (!ps) return no;
    // From 100, a change of +1 returns 101 and leaves the rain at 100; from 0, a change of -1
    // returns -1 and leaves it at 0.
    const int n = no + static_cast<int>(std::lround(ps->rateOverTime));
    if (n < 0 || n > kMaxRain) return n;
    ps->rateOverTime = static_cast<float>(n);
    return n;
}

// The first step comes before any wait, so a startRain of 10 becomes 11 right away. Rain that
// hearts bring down to 0 is noticed at the next step, up to 4 s later.
engine::Routine Player75::AddRain() {
    for (;;) {
        if (World* w = world.Get(); !w || w->Decided()) co_return;
        // Up to 1 from nothing: the rain had died out.
        if (ChangeRain(1) <= 1) {
            SendOver();
            co_return;
        }
        co_await engine::Wait(level75::kRainStep);
    }
}

void Player75::SendOver() {
    World* w = world.Get();
    // 2 + 1 + 3 + 1 + 1.5 makes 8.5 s, which must cover all the waits in RainStops.
    const float show =
        level75::kTurn + level75::kBeforeWalk + level75::kWalk + level75::kBeforeSmile + level75::kAfterSmile;
    // The rain and the last heart may both bring it: the first does.
    if (!w || !w->EndAfter(show, EndType::win, win_str)) return;
    SoundManager::SoundEffects("powerUp", 0.5f);
    StartRoutine("SendOver", RainStops());
}

engine::Routine Player75::RainStops() {
    NodeRef heart1(Need(kCloudHeart));
    NodeRef sister(Need(kSister));
    NodeRef cl = cloud;
    // The win is already booked here, so a missing node costs only the show.
    if (!heart1 || !sister || !cl) co_return;
    Tween::Fade(heart1, 1, level75::kTurn);
    Tween::Scale(heart1, engine::Vec2{0.6f, 0.6f}, level75::kTurn);
    Tween::Fade(cl, 0, level75::kTurn);
    if (engine::ParticleEmitter* ps = rain_ps.Get()) ps->looping = false;
    co_await engine::Wait(level75::kTurn + level75::kBeforeWalk);
    if (!sister || !cl) co_return;
    Tween::MoveX(sister, cl->Position().x + 0.1f, level75::kWalk).SetEase(engine::Ease::Linear);
    co_await engine::Wait(level75::kWalk + level75::kBeforeSmile);
    if (!sister || !heart1) co_return;
    Tween::LocalMoveY(heart1, -0.5f, 0.5f).SetRelative().SetLoops(-1, engine::LoopType::Yoyo);
    if (auto* anim = sister->GetComponentInChildren<FrameAnimation>(true)) anim->RePlay();
    SoundManager::SoundEffects("grilSmile1", 1);
}

}  // namespace game
