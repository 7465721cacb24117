/*
 * Runs the level's two ways to play: a clock that stops the stream and then loses, and a cloud
 * that, once hit, takes over from that clock. The hit moves the game state from playing to other,
 * starts the rain, lowers the water each flower stage needs and starts the cloud's own two
 * deadlines. Flower71 does the growing and books the win; the cloud only reads the stages' alpha
 * to see how far they have come.
 */
#include "game/levels/Level72.h"

#include "engine/base/Log.h"
#include "engine/physics/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/SceneTween.h"
#include "game/core/Globe.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/levels/Level71.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;

namespace level72 {
constexpr int kRain = 300;            // drops out at once while it rains
// At 25 a hit, the fifth counted drop passes 120 (125), where a growLife of 500 takes twenty.
constexpr float kRainGrowLife = 120;  // water a stage takes under the rain
constexpr double kCheck = 15;

bool Playing() {
    const World* w = Globe::world.Get();
    return w && w->GState() == GameState::playing;
}
}  // namespace level72

void Player72::Start() {
    Player69::Start();
    StartRoutine("TimeToDie", TimeToDie());
}

engine::Routine Player72::TimeToDie() {
    // Once the level has left play (the cloud, or the flower's last growth) this clock has no say.
    co_await engine::Wait(26);
    if (!level72::Playing()) co_return;
    StartPissOver();
    co_await engine::Wait(2);
    // Asked again because the cloud may be hit, or the flower fully grown, in these two seconds.
    if (!level72::Playing()) co_return;
    if (World* w = world.Get()) w->End(EndType::lose, "对不起，我没niao了");
}

// --- the cloud

void Cloud72::Start() {
    if (node()->ChildCount() > 0) ps = node()->Child(0)->GetComponent<engine::ParticleSystem>();
    if (!ps) engine::Log::Write("err: the cloud has no rain");
    flowers = Need(kFlowers);
}

// The particle limit doubles as the flag for rain, so the scene must start it at 0 or the cloud
// never reacts to a hit.
bool Cloud72::Raining() const {
    const engine::ParticleSystem* rain = ps.Get();
    return rain && rain->maxParticles != 0;
}

void Cloud72::OnParticleCollision(Node*) {
    engine::ParticleSystem* rain = ps.Get();
    // It rains already, or the outcome is decided: a hit changes nothing.
    if (!rain || Raining() || !level72::Playing()) return;
    // Leaving play silences both TimeToDie and the flowers' own TimeOut; from here Die keeps the
    // time.
    Globe::world->SetGState(GameState::other);
    if (auto* drift = node()->GetComponent<engine::SceneTween>()) drift->Kill();
    Globe::strInfo = "我就是天真~~";
    SoundManager::SoundEffects("si", 0.3f);
    SoundManager::SoundEffectsDelay("rain", 1);
    rain->maxParticles = level72::kRain;
    Node* hero = Need(kPlayer);
    if (auto* p = hero ? hero->GetComponent<Player72>() : nullptr) {
        p->StartPissOver();
        p->StopTimeToDie();
        p->ToHead("jump");
        Tool::Delay_do(
            [ref = engine::Ref<Player72>(p)] {
                const World* w = Globe::world.Get();
                if (ref && w && !w->Decided()) ref->ToHead("init");
            },
            6);
    }
    StartRoutine("Die", Die());
    // Flower71 compares growLife at each hit, so the lower limit also holds for a stage that
    // already has some water.
    if (Node* f = flowers.Get())
        for (int i = 0; i < f->ChildCount(); ++i)
            if (auto* stage = f->Child(i)->GetComponent<Flower71>()) stage->growLife = level72::kRainGrowLife;
}

// A missing stage or sprite counts as 0, that is, as not open.
float Cloud72::StageAlpha(int stage) const {
    const Node* f = flowers.Get();
    const Node* n = f && stage < f->ChildCount() ? f->Child(stage) : nullptr;
    const auto* sr = n ? n->GetComponent<engine::SpriteRenderer>() : nullptr;
    return sr ? sr->color.a : 0;
}

engine::Routine Cloud72::Die() {
    co_await engine::Wait(level72::kCheck);
    World* w = Globe::world.Get();
    if (!w || w->Decided()) co_return;
    if (StageAlpha(1) < 1) {
        w->End(EndType::lose, "");  // the line the hit left
        co_return;
    }
    co_await engine::Wait(level72::kCheck);
    w = Globe::world.Get();
    if (w && !w->Decided() && StageAlpha(2) < 1) w->End(EndType::lose, "对不起，超时了！");
}

}  // namespace game
