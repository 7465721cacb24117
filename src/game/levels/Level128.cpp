/*
 * Runs the level as two rival routines. WaitToWin starts with the level, hatches the hen's chick
 * once wait_time has passed and wins; EagleTakes, started by OutChickDo, carries off the hero's
 * chick and loses. Setting outChickType to 1 marks the hen's hatching, after which OutChickDo no
 * longer calls the eagle. After a wait the routines check the nodes and the world again, since
 * either may be gone by then.
 */
#include "game/levels/Level128.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace level128 {
constexpr float kSwoopFor = 1, kAwayFor = 2;
// An offset from where the eagle is when it leaves, since that move is relative.
constexpr engine::Vec2 kAway{10, 10};
constexpr engine::Vec2 kInTalons{-0.05f, -0.45f};
// From the hatching on: the hen sets off after her chick, and the win comes after.
constexpr float kHenAfter = 5, kWinAfter = 4;
}  // namespace level128

void Player128::Start() {
    Player127::Start();
    chick = Need(kChick);
    chickWalk_sound = "smile0";
    StartRoutine("WaitToWin", WaitToWin());
}

void Player128::OutChickDo() {
    if (outChickType == 1) return;
    StartRoutine("EagleTakes", EagleTakes());
}

engine::Routine Player128::EagleTakes() {
    NodeRef eagle(Need(kEagle));
    if (!eagle || !chick) co_return;
    eagle->SetActive(true);
    SoundManager::SoundEffects("eagle", 0.5f);
    Tween::Move(eagle, chick->Position().xy(), level128::kSwoopFor);
    co_await engine::Wait(level128::kSwoopFor);
    if (!eagle || !chick) co_return;
    SoundManager::SoundEffects("what", 0.5f);
    // A tween still walking the chick would pull it out of the talons.
    Tween::Kill(chick);
    chick->SetParent(eagle.Get(), false);
    chick->SetLocalPosition(level128::kInTalons);
    Tween::Move(eagle, level128::kAway, level128::kAwayFor).SetRelative();
    co_await engine::Wait(level128::kAwayFor);
    if (World* w = world.Get()) w->End(EndType::lose, kTaken);
}

engine::Routine Player128::WaitToWin() {
    co_await engine::Wait(static_cast<float>(wait_time));
    World* w = world.Get();
    if (!w || w->Decided()) co_return;
    w->SetGState(GameState::end);
    // The hen's own chick takes the place of the one he would have hatched.
    if (Node* c = chick.Get()) c->name = "_";
    // The old chick gives up the name first, so the two never share it; the field chick still
    // refers to the old node.
    if (Node* c0 = Need(kChick0)) c0->name = kChick.Name();
    chickWalk_sound = "chick";
    HenPose(kHenStand.Name());
    StartRoutine("OutChick", OutChick());
    outChickType = 1;

    co_await engine::Wait(level128::kHenAfter);
    HenPose(kHenWalk.Name());
    if (hen) Tween::MoveX(hen, kCamTo, kChickWalk).SetEase(engine::Ease::Linear);
    if (engine::Camera* cam = engine::Camera::Main(*scene())) {
        // The camera goes with the hen now, not with the hero.
        if (World* pw = world.Get()) pw->isFollow = false;
        // Same end, time and easing as the hen's tween, so both reach x = 6 together.
        Tween::MoveX(NodeRef(cam->node()), kCamTo, kChickWalk).SetEase(engine::Ease::Linear);
    }
    // With wait_time at 120 the win comes 129 seconds in: 120, then 5, then 4.
    co_await engine::Wait(level128::kWinAfter);
    if (World* pw = world.Get()) pw->End(EndType::win, win_str);
}

}  // namespace game
