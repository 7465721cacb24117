/*
 * Joins the throwing level to the walking one, with picked as the switch between them. While it is
 * false a loud voice throws; full buckets then lead through ShitOverDo to ToPick, which moves the
 * hero between two fades and sets it. From then on either voice walks him, and the office trigger
 * inherited from Player129 can win.
 */
#include "game/levels/Level131.h"

#include "engine/physics/Body.h"
#include "game/core/GameState.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

namespace level131 {
constexpr float kFade = 0.5f, kCamDistance = 1;
}  // namespace level131

engine::Routine Player131::Flash() {
    if (BeginFlash("flash_131", false)) co_await CloseIntro();
}

bool Player131::Playing() const {
    const World* w = world.Get();
    return w && w->GState() == GameState::playing;
}

float Player131::MuteDo() {
    if (picked) StopWalkAnim();
    return 0;
}

float Player131::MinVolDo() {
    return Playing() && picked ? WalkOn(dir_x) : 0;
}

float Player131::MaxVolDo() {
    if (!Playing()) return 0;
    return picked ? WalkOn(dir_x) : ThrowShit();
}

void Player131::ShitOverDo() {
    StartRoutine("ToPick", ToPick());
}

engine::Routine Player131::ToPick() {
    World* w = world.Get();
    if (!w || w->Decided()) co_return;
    // Leaving the playing state makes Playing false, so no voice throws or walks him during the
    // change, and Bucket129 ignores the ground until play resumes.
    w->SetGState(GameState::other);
    w->isFollow = true;
    Tool::SetActive(buckets.Get(), false);
    w->Screen(1, level131::kFade, false);
    co_await engine::Wait(level131::kFade);
    if (!(w = world.Get()) || w->Decided()) co_return;
    node()->SetPosition(kPickedAt);
    if (engine::Body* b = rig.Get()) b->SetVelocity({0, 0});
    // The buckets hang from his yoke where he now stands.
    Tool::SetActive(Need(kLoad), true);
    w->CamFollow(node(), level131::kCamDistance);
    ToHead("init");
    ToBody(kWalk.Name());
    StopWalkAnim();
    w->Screen(0, level131::kFade, false);
    co_await engine::Wait(level131::kFade);
    if (!(w = world.Get()) || w->Decided()) co_return;
    w->SetGState(GameState::playing);
    // Set last, with no wait after the state returns to playing, so no throw can slip in between.
    picked = true;
}

}  // namespace game
