/*
 * Runs a race between the hero's swing on a ring and the countdown of a man about to hang. Start
 * leads to ToRing, directly or through the intro, and ToRing starts the countdown. Voice callbacks
 * spin the hero and release him; what he touches next decides the rest. The ledge hands the ending
 * to GameOver, while "ground2" only strands him until the man dies. The flags for hanging,
 * stranded, rescuing and the man's death let the countdown and the landing arrive in either order.
 */
#include "game/levels/Level81.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Contact.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/HingeJoint.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/GameState.h"
#include "game/core/Rms.h"
#include "game/core/Tool.h"
#include "game/hero/FrameAnimation.h"
#include "game/screens/World.h"

namespace game {

using engine::Log;
using engine::Node;
using engine::NodeRef;
using engine::Tween;
using engine::Vec2;

namespace level81 {
constexpr float kSpinUp = 150;               // degrees per second, each soft sound
// A spin of 200 adds 10 across and 2 up; a negative spin throws him the other way and down.
constexpr Vec2 kThrowPerSpin{0.05f, 0.01f};  // letting go: added velocity per degree per second of spin
constexpr float kTooLateAfter = 2;           // the man hanged, the hero out of reach: lost this much later
}  // namespace level81

void Player81::Start() {
    Player::Start();
    joint = node()->GetComponent<engine::HingeJoint>();
    hangMan = Need(kHangMan);
    // Kept from the start because landing renames this node, and a search by its path would then
    // miss it.
    ledge = Need(kLedge);
    if (Node* man = Need(kMan)) man_frame = man->GetComponent<FrameAnimation>();
    Flash();
}

// The record's key holds levelNo, so each level number has an intro of its own. It is written
// before the intro runs: leaving halfway does not bring it back, but showFlash does.
void Player81::Flash() {
    const std::string record = "flash_" + std::to_string(levelNo);
    if (Rms::GetRecord(record, -1) != -1 && !showFlash) {
        if (World* w = world.Get()) w->ShowHelpStr(2);
        ToRing();
        return;
    }
    Rms::Record(record, 1);
    StartRoutine("Flash", Intro());
}

// The hero reaches the ring 5 seconds in (2.5 + 0.5 + 2), and play opens one second later. The
// man's countdown starts at the ring, so with a dieTime of 5 about 4 seconds are left by then.
engine::Routine Player81::Intro() {
    if (World* w = world.Get()) {
        w->SetGState(GameState::flash);
        w->isFollow = false;
    }
    // The man first, then back to the hero.
    auto* cam = engine::Camera::Main(*scene());
    NodeRef camNode(cam ? cam->node() : nullptr);
    const float camX = camNode ? camNode->Position().x : 0;
    if (camNode && hangMan) Tool::ChangeX(camNode.Get(), hangMan->Position().x);
    Tool::ShowSaid(Need(kSaid1), 2);
    co_await engine::Wait(2.5);
    if (camNode) Tween::MoveX(camNode, camX, 0.5f);
    co_await engine::Wait(0.5);
    Tool::ShowSaid(Need(kSaid), 1.5f);
    co_await engine::Wait(2);
    ToRing();
    if (World* w = world.Get()) w->isFollow = true;
    co_await engine::Wait(1);
    // The level may have been decided during the wait; setting the state to playing would then
    // reopen it.
    if (World* w = world.Get(); w && !w->Decided()) {
        w->ShowHelpStr(2);
        w->SetGState(GameState::playing);
    }
}

void Player81::ToRing() {
    ToBody("ring");
    Node* ring = Need(kRing);
    if (ring) node()->SetPosition(ring->Position().xy() - Vec2{0, kBelowRing});
    // Speed gathered before the ring must not carry over into the swing once the hinge holds him.
    if (engine::Body* b = rig.Get()) b->SetVelocity({0, 0});
    if (engine::HingeJoint* j = joint.Get()) j->SetEnabled(true);
    hanging_ = true;
    // Landing below the ring now means he gave up on the man.
    if (grounds && grounds->ChildCount() > 0) grounds->Child(0)->tag = "die";
    StartRoutine("ManDie", ManDie());
    OnRing();
}

engine::Routine Player81::ManDie() {
    co_await engine::Wait(dieTime);
    TimeUp();
}

// Die comes first, so that manDie is set even when the hero is in the air. Then nothing is lost
// yet: his landing reads manDie and decides.
void Player81::TimeUp() {
    Die();
    if (hanging_ || stranded_) TooLate();
}

void Player81::Die() {
    manDie = true;
    if (FrameAnimation* f = man_frame.Get()) f->SetFrame(kHanged);
    if (Node* man = Need(kMan))
        if (auto* hinge = man->GetComponent<engine::HingeJoint>()) hinge->SetEnabled(true);
    if (Node* stool = Need(kStool)) stool->SetActive(false);
}

void Player81::TooLate() {
    // A hero on the ledge has his ending decided by GameOver, so the countdown must not end the
    // level as well.
    if (rescuing_) return;
    if (World* w = world.Get()) w->EndAfter(level81::kTooLateAfter, EndType::lose, "对不起,让你挂了!");
}

float Player81::MinVolDo() {
    // Counter-clockwise, faster: the joint's speed reads clockwise.
    if (engine::HingeJoint* j = joint.Get(); j && hanging_)
        j->SetJointSpeed(j->JointSpeed() - level81::kSpinUp);
    return 0.5f;
}

float Player81::MaxVolDo() {
    LetGo();
    return 1;
}

void Player81::LetGo() {
    engine::Body* b = rig.Get();
    if (engine::HingeJoint* j = joint.Get()) j->SetEnabled(false);
    hanging_ = false;
    if (b) {
        // The spin is read before it is cleared below. With it cleared, the tween alone turns him
        // upright, within a second.
        const float spin = b->AngularVelocity();
        b->SetVelocity(b->Velocity() + level81::kThrowPerSpin * spin);
        b->SetAngularVelocity(0);
    }
    Tween::Rotate(NodeRef(node()), 0, 1).SetEase(engine::Ease::Linear);
    if (Node* ring = Need(kRing)) Tween::Rotate(NodeRef(ring), 0, 1);
    // The voice has nothing more to say until he lands.
    if (World* w = world.Get(); w && !w->Decided()) w->SetGState(GameState::other);
}

void Player81::FixedUpdate() {
    Player::FixedUpdate();
    // The ring turns in his hands.
    if (hanging_)
        if (Node* ring = Need(kRing)) ring->SetRotation(node()->Rotation());
}

void Player81::OnContactEnter(const engine::Contact& c) {
    Node* other = c.other;
    if (!other) return;
    Log::Line("collision obj=", other->name);
    Player::OnContactEnter(c);
    if (other->name == "ground" || other->name == "ground2") {
        Land();
        // Safe, but out of the man's reach.
        if (other->name == "ground2") {
            // If the man still lives, the level goes on and TimeUp finds this flag later; if he is
            // already dead, the loss starts here.
            stranded_ = true;
            if (manDie) TooLate();
        }
    } else if (other->name == kLedge.Name()) {
        // The new name keeps a second touch of the ledge from matching and starting GameOver
        // again.
        other->name += "_";
        StartRoutine("GameOver", GameOver());
    } else if (other->name == kMan.Name() && !manDie) {
        if (FrameAnimation* f = man_frame.Get()) f->SetFrame(kStartled);
    }
}

void Player81::Land() {
    // The tween from LetGo may still be turning him and would overwrite the rotation set next.
    Tween::Kill(node());
    node()->SetRotation(0);
    // He stands where he landed instead of rolling on.
    if (engine::Body* b = rig.Get()) {
        b->SetAngularVelocity(0);
        b->freezeRotation = true;
    }
    ToBody("stand");
}

engine::Routine Player81::GameOver() {
    Rescuing();
    // Stopping the countdown freezes the outcome: manDie keeps the value it had when he landed,
    // through all the waits below.
    StopRoutine("ManDie");
    Land();
    co_await engine::Wait(1.5);
    World* w = world.Get();
    if (!w || w->Decided()) co_return;
    if (manDie) {
        // Too late. He says so only if he landed upright.
        const Vec2 at = node()->Position().xy();
        if (Node* said = Need(kSaid2); said && engine::Wrap360(node()->Rotation()) < 7) {
            said->SetPosition(engine::Vec3{at.x + 0.5f, at.y + 0.5f, -1});
            Tool::ShowSaid(said, 2);
        }
        autoHeadLook = false;
        ToHead("die");
        co_await engine::Wait(2.1);
        Log::Write("set lau");
        if (World* wr = world.Get()) wr->End(EndType::lose, "对不起,让你挂了!");
        co_return;
    }
    if (FrameAnimation* f = man_frame.Get()) f->SetFrame(kStartled);
    co_await engine::Wait(1.5);
    w = world.Get();
    Node* man = Need(kMan);
    if (!w || w->Decided() || !man) co_return;
    // Height decides whether the man can be reached. A man at -2 is saved; with the man at -4, a
    // hero at -2 loses with a remark, and a hero at -4 loses with an empty line.
    if (man->Position().y >= -3) {
        Win();
    } else if (node()->Position().y > -3) {
        // Up there with him, and still he can't reach him.
        if (w->EndAfter(2, EndType::lose)) PlayerSaid(Need(kSaid4), 1, 2);
    } else {
        w->End(EndType::lose, "");
    }
}

// GameOver calls this with the man alive and the level undecided. Player83 overrides it to keep
// the level open while the man talks.
void Player81::Win() {
    if (FrameAnimation* f = man_frame.Get()) f->SetFrame(kThankful);
    Tool::ShowSaid(Need(kSaid3), 2);
    if (World* w = world.Get()) w->EndAfter(2, EndType::win, "对不起，游戏不能开挂~~");
}

}  // namespace game
