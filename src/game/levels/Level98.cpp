/*
 * Adds two fish to the squatting level. Both run the same routine, which looks step by step for
 * the dropped poop in the water or for him pushing overhead, acts on the first it meets and then
 * ends. Eating removes the poop but leaves the win alone; a kiss sets the state to end and leads
 * to the loss. During either, Swim switches the fish's Reciprocate component off, so that it does
 * not work against the tweens.
 */
#include "game/levels/Level98.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/hero/Reciprocate.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;
using engine::Vec2;

namespace level98 {
// The poop is in the water while its Y lies in [kWaterLow, kWaterTop]; fish reach it left of kReachX.
constexpr float kWaterLow = -6, kWaterTop = -4.3f, kReachX = 3;
// Under the hero: X strictly between these.
constexpr float kUnderLeft = -1, kUnderRight = 0;
constexpr Vec2 kKiss{-1.1f, -2.8f};
// kSplashOut has to stay below kLeap, as Kiss waits for their difference.
constexpr float kBite = 0.5f, kLeap = 0.5f, kSplashOut = 0.2f, kTurn = 0.2f, kFall = 0.5f, kLostAfter = 2;

void Swim(Node* fish, bool on) {
    if (auto* r = fish ? fish->GetComponent<Reciprocate>() : nullptr) r->SetEnabled(on);
}
}  // namespace level98

void Player98::Start() {
    Player97::Start();
    StartRoutine("Fish0", Fish(NodeRef(Need(kFish0))));
    engine::Ref<Player98> self(this);
    // The second fish follows 1 to 5 s after the first.
    Tool::ObjDelayDo(node(), static_cast<float>(engine::Random::Int(1, 6)), [self] {
        if (self) self->StartRoutine("Fish1", self->Fish(NodeRef(self->Need(kFish1))));
    });
}

engine::Routine Player98::Fish(NodeRef fish) {
    if (!fish) co_return;
    fish->SetActive(true);
    fish->SetPosition(fish->Position().xy() + Vec2{0, engine::Random::Float(-0.5f, 0.5f)});
    const float homeY = fish->Position().y;
    // Every step, all level long; it only looks about while it swims its first way.
    for (;; co_await engine::NextFixedStep{}) {
        if (!fish) co_return;
        // Mirrored, it is on its way back. The continue still passes the co_await in the loop
        // head, so skipping costs a step and cannot spin.
        if (fish->LocalScale().x <= 0) continue;
        const float x = fish->Position().x;
        Node* poop = scene()->Find(kShit);
        if (poop && x < level98::kReachX && poop->Position().y >= level98::kWaterLow &&
            poop->Position().y <= level98::kWaterTop) {
            Eat(fish.Get(), poop);
            co_return;
        }
        if (x > level98::kUnderLeft && x < level98::kUnderRight && pooping) {
            World* w = world.Get();
            if (!w || w->Decided()) co_return;
            w->SetGState(GameState::end);
            co_await Kiss(fish, homeY);
            co_return;
        }
    }
}

void Player98::Eat(Node* fish, Node* poop) {
    level98::Swim(fish, false);
    // Taken once: the bite goes to 0.2 below this place, even if the poop moves on meanwhile.
    const Vec2 at = poop->Position().xy();
    fish->SetRotation(Tool::GetAngle(fish->Position().xy(), at) - 180);
    NodeRef f(fish), p(poop);
    Tween::Move(f, at + Vec2{0, -0.2f}, level98::kBite).OnComplete([f, p] {
        if (f) {
            f->SetRotation(0);
            level98::Swim(f.Get(), true);
        }
        if (p) p->Destroy();
    });
}

engine::Routine Player98::Kiss(NodeRef fish, float homeY) {
    level98::Swim(fish.Get(), false);
    const float a = Tool::GetAngle(fish->Position().xy(), level98::kKiss);
    // On the way down it turns to 180 - a, the opposite tilt: with a at 120 it rises at -60 and
    // falls at 60.
    fish->SetRotation(a - 180);
    Tween::Move(fish, level98::kKiss, level98::kLeap).OnComplete([] {
        SoundManager::SoundEffects("kiss1", 0.3f);
    });
    co_await engine::Wait(level98::kSplashOut);
    DropAn(0.5f, 0.5f, -0.5f);
    co_await engine::Wait(level98::kLeap - level98::kSplashOut);
    if (!fish) co_return;
    // Falling back.
    Tween::Rotate(fish, 180 - a, level98::kTurn);
    engine::Ref<Player98> self(this);
    // X stays at the kiss spot; homeY is the height noted before it began to swim.
    Tween::MoveY(fish, homeY, level98::kFall).SetEase(engine::Ease::InSine).OnComplete([self, fish] {
        if (self) self->DropAn(0.5f, 0.5f, -1.16f);
        if (!fish) return;
        fish->SetRotation(0);
        level98::Swim(fish.Get(), true);
    });
    // The fall takes the first 0.5 s of this, so the fish swims on for 1.5 s before the loss.
    co_await engine::Wait(level98::kLostAfter);
    if (World* w = world.Get()) w->End(EndType::lose, "");
}

}  // namespace game
