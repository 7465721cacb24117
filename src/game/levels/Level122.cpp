/*
 * Hands the voice to a second character: Player122 receives the samples and passes them to Man122,
 * who runs, jumps and decides the level by what he touches. GetObj looks up the man alone, so the
 * pump references of the base level stay empty. Flash hands over to play through FollowMan, with
 * or without the intro. As it replaces the base Flash, the give-up timer is not started.
 */
#include "game/levels/Level122.h"

#include "engine/core/Node.h"
#include "engine/physics/Body.h"
#include "game/core/GameState.h"
#include "game/core/Rms.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;

namespace level122 {
constexpr float kJumpAngle = 120;  // up and to the left, the way he runs
constexpr float kFollowAt = 2;     // the camera this far right of him
constexpr float kFollowAfter = 3;  // after the window shuts
constexpr float kTripped = 0.5f;
constexpr float kSaidTime = 2, kSat = 2;
}  // namespace level122

// --- Man122

void Man122::Start() {
    GameSprite::Start();
}

void Man122::Pose(const char* name) {
    Tool::ChooseName(node(), name, -1, "");
}

void Man122::Run(float speed) {
    // Run is called for each silent sample, so the pose is switched only when the running one is
    // not up yet.
    if (Node* run = node()->Find("run"); run && !run->ActiveSelf()) Pose("run");
    Walk(speed);
}

void Man122::OnContactEnter(const engine::Contact& c) {
    Node* other = c.other;
    Player* hero = player.Get();
    World* w = world.Get();
    if (!other || !hero || !w) return;
    hero->GetStrInfo(other);
    if (other->name == "stone") {
        // With the new name, a second contact with this stone no longer matches, even if EndAfter
        // refuses.
        other->name += "_";
        if (!w->EndAfter(level122::kTripped, EndType::lose)) return;
        hero->Sound_shield("pa", 0.5f);
        if (Node* run = Need(kRunBody))
            if (auto* anim = run->GetComponent<FrameAnimation>()) anim->isRun = false;
    } else if (other->name == "end_tri") {
        other->name += "_";
        Node* talk = Need(kSaids2);
        // The win must outlast the talk and the sitting: three bubbles make 6 seconds of talk and
        // 2 of sitting, 8 in all. AtGoal waits the same talk time before he sits.
        const float said = talk ? static_cast<float>(talk->ChildCount()) * level122::kSaidTime : 0;
        if (!w->EndAfter(said + level122::kSat, EndType::win, hero->win_str)) return;
        Pose("stand");
        if (engine::Body* b = rig.Get()) b->SetVelocity({0, 0});
        StartRoutine("AtGoal", AtGoal());
    }
}

engine::Routine Man122::AtGoal() {
    Node* talk = Need(kSaids2);
    Tool::ShowSaids(talk, level122::kSaidTime);
    co_await engine::Wait(talk ? static_cast<float>(talk->ChildCount()) * level122::kSaidTime : 0);
    Pose("sit");
}

// --- Player122

void Player122::GetObj() {
    Node* m = Need(kMan);
    man = m ? m->GetComponent<Man122>() : nullptr;
}

void Player122::FollowMan() {
    World* w = world.Get();
    Man122* m = man.Get();
    if (!w || !m) return;
    w->CamFollow(m->node(), level122::kFollowAt);
    w->isFollow = true;
    if (!w->Decided()) w->SetGState(GameState::playing);
}

engine::Routine Player122::Flash() {
    if (!Rms::GetSetRecond("flash_122") && !showFlash) {
        ShowerOff();
        FollowMan();
        co_return;
    }
    co_await ShowerIntro(2, 0);
    co_await engine::Wait(level122::kFollowAfter);
    FollowMan();
}

float Player122::MuteDo() {
    if (Man122* m = man.Get()) m->Run(-man_speed);
    return 0;
}

// Returns the pause before the next sample: 1 second after a jump that took, none if it was
// refused or there is no man.
float Player122::ManJump(float speed) {
    Man122* m = man.Get();
    return m && m->Jump(speed, level122::kJumpAngle) ? 1 : 0;
}

}  // namespace game
