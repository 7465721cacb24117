/*
 * Plays the knife attack as one script in which toss and run overlap. The run's own tween watches
 * for the catch and opens the gun, and when the run is over shooted chooses between the closing
 * talk and the stabbing.
 */
#include "game/levels/Level91.h"

#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;
using engine::Wait;

namespace level91 {
constexpr float kT = 0.5f;
constexpr float kKnifeX = 1.5f;
constexpr float kToss = 2;
constexpr float kSpin = 1080;
}  // namespace level91

engine::Routine Player91::StartGame() {
    const float t = level91::kT;
    NodeRef knife = Need(kKnife), man = Need(kMan), blood = Need(kBlood);
    if (!knife || !man) co_return;
    Tween::LocalRotate(knife, level91::kSpin, t, engine::RotateMode::Add).SetEase(engine::Ease::Linear);
    Tween toss = Tween::Jump(knife, {level91::kKnifeX, knife->Position().y}, level91::kToss, 1, t);
    // He sets off at 0.25 s, with the knife halfway through its 0.5 s arc.
    co_await Wait(t / 2);
    engine::Ref<Player91> self(this);
    // The lambda below works on its own copy, which lets the catch happen once; this one stays
    // false.
    bool caught = false;
    Tween::MoveX(man, 0, t).OnUpdate([self, knife, man, toss, caught]() mutable {
        if (caught || !self || !knife || !man || man->Position().x > level91::kKnifeX) return;
        caught = true;
        // In his hand now: the toss's arc no longer moves it, and it finishes its spin there.
        toss.Kill();
        knife->SetParent(man.Get());
        knife->SetLocalPosition(engine::Vec2{0, 0});
        self->open_gun = true;
    });
    co_await Wait(t);
    if (shooted) {
        co_await Wait(1);
        Tool::ShowSaid(Need(kSaid1), 2);
        ToBody("stand");
        co_await Wait(3);
        Win();
        co_return;
    }
    World* w = world.Get();
    if (!w || w->Decided()) co_return;
    // Set before the stabbing plays, while the loss itself waits for the last bubbles.
    w->SetGState(GameState::end);
    SoundManager::SoundEffects("stabbing", 0.5f);
    Tool::SetActive(blood.Get(), true);
    ToHead("die");
    co_await Wait(1);
    engine::Ref<World> wr(w);
    Tool::ShowSaids(Need(kSaids2), 2, [wr] {
        if (wr) wr->End(EndType::lose, "");
    });
}

}  // namespace game
