/*
 * Grows a flower stage by stage: each counted drop adds water, and a stage that has enough fades
 * out while the next one fades in. Hits are thinned by life_b, which a counted hit clears and
 * Rearm sets again half a second later. The last growth books the win before its fade starts; a
 * clock started with the stage loses the level if play goes on too long.
 */
#include "game/levels/Level71.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/core/Globe.h"
#include "game/core/SoundManager.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;

namespace level71 {
constexpr float kWater = 25;  // a counted hit's worth
constexpr float kFade = 2.5f;
constexpr double kTimeOut = 34;

void SetCollider(Node* n, bool on) {
    if (auto* c = n ? n->GetComponent<engine::Collider>() : nullptr) c->SetEnabled(on);
}
}  // namespace level71

void Flower71::Start() {
    if (Node* p = Need(kPlayer)) player = p->GetComponent<Player69>();
    if (!player) engine::Log::Write("err: the flower's hero is no Player69");
    world = Globe::world;
    StartRoutine("TimeOut", TimeOut());
}

engine::Routine Flower71::TimeOut() {
    co_await engine::Wait(level71::kTimeOut);
    World* w = world.Get();
    // Only a level still in play can time out. When the rain cloud of level 72 moves the state to
    // other, this clock ends without a say.
    if (!w || w->GState() != GameState::playing) co_return;
    if (Player69* p = player.Get()) p->StartPissOver();
    w->End(EndType::lose, "对不起，是我尿不够");
}

void Flower71::OnParticleCollision(Node*) {
    World* w = world.Get();
    // GameState::other is let through, so the flower keeps growing after Cloud72 has set that
    // state.
    if (!w || w->GState() == GameState::end || !life_b) return;
    life_b = false;
    life_a += level71::kWater;
    // With growLife 500 and 25 a hit, the 20th counted hit grows the stage.
    if (life_a >= growLife) {
        life_a = 0;
        Grow();
    }
    // A little shake on every second drop.
    if (std::fmod(life_a, 10.0f) < 0.001f)
        engine::Tween::LocalRotate(NodeRef(node()), -2, 0.1f).SetLoops(2, engine::LoopType::Yoyo);
    StartRoutine("Rearm", Rearm());
}

engine::Routine Flower71::Rearm() {
    co_await engine::Wait(0.5);
    life_b = true;
}

void Flower71::Grow() {
    Node* next = next_flower.Get();
    if (!next) return;
    const bool over = next->name == kFullGrown;
    if (over) {
        // The full-grown flower decides the level now; the win shows a second after it has opened.
        World* w = world.Get();
        // If the end is refused, the flower stays as it is.
        if (!w || !w->EndAfter(level71::kFade + 1, EndType::win, player ? player->win_str : "")) return;
        SoundManager::SoundEffects("flower", 0.3f);
        engine::Log::Write("sound flower");
    }
    engine::Tween::Fade(NodeRef(node()), 0, level71::kFade);
    engine::Tween::Fade(NodeRef(next), 1, level71::kFade)
        .OnComplete([self = NodeRef(node()), grown = NodeRef(next), hero = player, over] {
            level71::SetCollider(self.Get(), false);
            level71::SetCollider(grown.Get(), true);
            if (Player69* p = hero.Get(); p && over) p->StartPissOver();
        });
}

}  // namespace game
