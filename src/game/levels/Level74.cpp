#include "game/levels/Level74.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/hero/FrameAnimation.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;

namespace level74 {
constexpr float kSilence = 10;      // seconds without a heart that turn the hearts grey
constexpr float kDeaf = 1;          // the voice is off while the dinosaur sets out
constexpr int kFreeDieSealed = 5;   // the pause limit once a heart went early
constexpr float kStopShort = 2.1f;  // where the dinosaur stops, right of the hero
constexpr float kStep = 0.05f;      // its walk each physics step: 2.5 units a second
constexpr float kBeforeBlink = 1, kAfterBlink = 2;
const engine::Color kGrey{0.604f, 0.639f, 0.682f, 1};  // the palette's steel
}  // namespace level74

void Player74::Start() {
    Player73::Start();
    StartRoutine("DinosaursDo", DinosaursDo());
}

void Player74::SendOver() {
    canSendHeart = false;
    StartOnce("DinosaursMove", DinosaursMove());
}

engine::Routine Player74::DinosaursDo() {
    co_await engine::Wait(level74::kSilence);
    if (heartNo_a > 0) {
        freeDie_time = level74::kFreeDieSealed;
        StartFreeDie();
        co_return;
    }
    canSendHeart = false;
    StartOnce("DinosaursMove", DinosaursMove());
    co_await engine::Wait(level74::kDeaf);
    if (World* w = world.Get(); !w || w->Decided()) co_return;
    canSendHeart = true;
    heartNo = 100000;  // no more SendOver
    if (auto* sr = heart_temp ? heart_temp->GetComponent<engine::SpriteRenderer>() : nullptr)
        sr->color = level74::kGrey;
    if (Node* stand = Need(kDinoStand)) stand->name = Heart73::kStand1;
    if (Node* win = Need(kWin)) win->SetActive(true);
}

engine::Routine Player74::DinosaursMove() {
    NodeRef dino(Need(kDinosaur));
    if (!dino) co_return;
    NodeRef heart1(Need(kDinoHeart));
    const float endX = node()->Position().x + level74::kStopShort;
    engine::Log::Line("end_x=", endX);
    while (dino && dino->Position().x > endX) {
        co_await engine::NextFixedStep{};
        World* w = world.Get();
        if (!dino || !w || w->Decided()) co_return;
        dino->SetPosition(dino->Position().xy() - engine::Vec2{level74::kStep, 0});
    }
    World* w = world.Get();
    if (!dino || !w || !w->EndAfter(level74::kBeforeBlink + level74::kAfterBlink, EndType::lose)) co_return;
    if (Node* stand = Tool::GetTrans(dino.Get(), kDinoStand.Name(), Heart73::kStand1))
        if (auto* anim = stand->GetComponent<FrameAnimation>()) anim->isRun = false;
    co_await engine::Wait(level74::kBeforeBlink);
    if (!heart1) co_return;
    heart1->SetActive(true);
    engine::Tween::Fade(heart1, 0, 0.1f).SetLoops(20, engine::LoopType::Yoyo);
    SoundManager::SoundEffects("dinosaurs", 0.5f);
}

}  // namespace game
