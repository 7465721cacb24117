/*
 * Turns a bar on a wheel joint by setting its motor speed, once for a hero steered by the voice
 * and once for a hint figure steered by triggers. Both take the leg in Start, stretch and turn it
 * with Leg37::Spin and bring it back with Rest. The hero's spin ends when silence next runs
 * MuteDo, the figure's through a delayed call after roteTime. Joints, bodies and nodes are held by
 * references that are tested before each use, so a scene lacking one loses only that part of the
 * motion.
 */
#include "game/levels/Level37.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/core/Contact.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelJoint.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/levels/Level40.h"

namespace game {

using engine::Log;
using engine::Node;
using engine::NodeRef;
using engine::Tween;
using engine::Vec2;

namespace level37 {
// The figure of the hint stands on ground this far below its middle.
constexpr float kFigureGroundRay = 0.5f;
// Rot3's second spin comes this long after the first ends.
constexpr float kRot3Pause = 0.5f;
// How long the hint's lever stays flipped.
constexpr float kLeverFlipped = 3;

// An empty answer passes the check. A speed below 0 passes too, since it only turns the leg the
// other way.
std::string Turns(const int& speed) {
    return speed != 0 ? std::string() : std::string("must not be 0: the leg would never turn");
}

}  // namespace level37

// --- Leg37

bool Leg37::Take(Node* leg) {
    // The node is kept even when the joint is missing: Spin then still changes the leg's length,
    // but nothing turns it.
    roteLeg_tr = leg;
    wheel = leg ? leg->GetComponent<engine::WheelJoint>() : nullptr;
    if (!wheel) {
        if (leg) Log::Line("err: no WheelJoint on ", leg->Path());
        return false;
    }
    // The leg moves only by its motor: at rest, speed 0 holds it.
    wheel->useMotor = true;
    // Kept as a copy, so that later calls change the speed alone and hand the joint's other motor
    // settings back as they were.
    motor = wheel->Motor();
    sca0 = leg->LocalScale();
    return true;
}

// The speed is stored even without a joint; only handing it over is skipped.
void Leg37::SetWheelSpeed(int speed) {
    motor.motorSpeed = static_cast<float>(speed);
    if (engine::WheelJoint* w = wheel.Get()) w->SetMotor(motor);
}

// Scales from the length taken at the start, not the present one, so big spins in a row don't add
// up: a leg of scale (0.5, 3) becomes (0.5, 6) with {1, 2}, and stays so when spun again.
void Leg37::Spin(Vec2 legScale, int speed) {
    if (Node* l = roteLeg_tr.Get()) l->SetLocalScale({sca0.x * legScale.x, sca0.y * legScale.y});
    SetWheelSpeed(speed);
}

// The motor is stopped first, then the angle is set outright, which removes whatever the timed
// spin turned too far or too little. The length of the last spin stays until the next one.
void Leg37::Rest() {
    SetWheelSpeed(0);
    if (Node* l = roteLeg_tr.Get()) l->SetLocalRotation(0);
}

// --- Player37

void Player37::Start() {
    Player::Start();
    leg.Take(Need(kRoteLeg));
    // A full turn of 360 degrees at 100 a second takes 3.6 seconds. The sign is dropped because a
    // leg turning the other way needs just as long; rotSpeed must not be 0.
    roteTime = roteAng / static_cast<float>(std::abs(rotSpeed));
    groundDown_sound = false;
}

// Clears the vertical speed as well, so a hero caught in a fall begins it again from rest.
void Player37::StopHero() {
    if (engine::Body* b = rig.Get()) b->SetVelocity({0, 0});
}

float Player37::MuteDo() {
    Walk();
    leg.Rest();
    return 0;
}

// Nothing here ends the spin: the motor runs on until MuteDo rests the leg, and the returned
// seconds are what cover one whole turn.
float Player37::Spin(Vec2 legScale) {
    StopHero();
    leg.Spin(legScale, rotSpeed);
    return roteTime;
}

// Whichever lever it was, the ground goes to a fixed x and not by a distance, so a second lever
// leaves it in place.
void Player37::SwitchDo(const std::string&) {
    if (Node* g = Need(kMoveGrounds)) Tween::MoveX(NodeRef(g), kMoveGroundsX, 0.5f);
}

// --- Tips37

void Tips37::Start() {
    Tips::Start();
    grounds = Need(kGrounds);
    leg.Take(Need(kRoteLeg));
    // Without a figure or its body rig stays null, and FixedUpdate then never drives a walk.
    if (Node* m = man.Get()) rig = m->GetComponent<engine::Body>();
    pt0 = node()->Position().xy();
    Log::Line("pt0=(", pt0.x, ", ", pt0.y, ")");
}

bool Tips37::AtGround() const {
    Node* m = man.Get();
    return m && engine::Physics::Raycast(*scene(), m->Position().xy(), {0, -1}, level37::kFigureGroundRay,
                                         engine::Layers::Mask({"Ground"}))
                    .has_value();
}

// The speed is set anew on each grounded step. In the air nothing is set, so the figure falls with
// the sideways speed it had.
void Tips37::FixedUpdate() {
    engine::Body* b = rig.Get();
    if (walk && b && AtGround()) b->SetVelocity({walk_speed, 0});
}

// The walk is switched off before the speed is cleared, or the next FixedUpdate would set it going
// again. Here roteTime is not worked out from rotSpeed as the hero's is: 3.6 seconds fits 100
// degrees a second, so the two must change together.
void Tips37::Rot(Vec2 legScale) {
    walk = false;
    // The figure stops where it is, as the hero does.
    if (engine::Body* b = rig.Get()) b->SetVelocity({0, b->Velocity().y});
    leg.Spin(legScale, rotSpeed);
    engine::Ref<Tips37> self(this);
    Tool::ObjDelayDo(node(), roteTime, [self] {
        if (!self) return;
        self->walk = true;
        self->leg.Rest();
    });
}

void Tips37::SmallRot() {
    Rot(shortLeg);
    Log::Write("srote");
}

void Tips37::BigRot() {
    Rot(longLeg);
}

// Each wait outlasts the spin, 3.6 + 0.5 = 4.1 seconds, so the first spin's delayed end has let
// the figure walk again before the second one stops it.
engine::Routine Tips37::Rot3() {
    SmallRot();
    co_await engine::Wait(roteTime + level37::kRot3Pause);
    SmallRot();
    co_await engine::Wait(roteTime + level37::kRot3Pause);
}

void Tips37::OnContactEnter(const engine::Contact& c) {
    if (c.other && c.other->name == kFlag) walk = false;
}

// The scene itself tells which level this is: a sliding ground under the grounds means level 37,
// otherwise the target is looked for. With neither, the lever still flips and sounds.
void Tips37::Lever(Node* lever) {
    Node* moveGrounds = grounds ? grounds->Find(Player37::kMoveGrounds.Name()) : nullptr;
    if (moveGrounds) {
        Tween::MoveX(NodeRef(moveGrounds), Player37::kMoveGroundsX, 0.5f);
    } else if (Node* target = scene()->Find(Player40::kTarget.Name())) {
        Tween::MoveX(NodeRef(target), Player40::kTargetX, 0.5f);
    }
    lever->SetLocalScale({-1, 1});
    NodeRef ref(lever);
    Tool::ObjDelayDo(lever, level37::kLeverFlipped, [ref] {
        if (ref) ref->SetLocalScale({1, 1});
    });
    SoundManager::SoundEffects("de", 0.5f);
}

void Tips37::OnTriggerEnter(const engine::Contact& c) {
    Node* tri = c.other;
    if (!tri) return;
    Log::Line("tri=", tri->name);
    if (tri->name == kSRote3) {
        StartRoutine("Rot3", Rot3());
        Tool::CloseTri(tri, 3);
    } else if (tri->name == kSRote) {
        SmallRot();
        Tool::CloseTri(tri, 1);
    } else if (tri->name == kBRote) {
        BigRot();
        Tool::CloseTri(tri, 1);
    } else if (tri->name == kSwitch) {
        Lever(tri);
        Tool::CloseTri(tri, 1);
    } else if (tri->name == kGroundDownTri) {
        Tool::CloseTri(tri, 0);
        // The target may be null here; DropGround then lowers the floor alone.
        level40::DropGround(grounds.Get(), scene()->Find(Player40::kTarget.Name()));
        if (engine::Body* b = rig.Get()) b->SetVelocity({0, 0});
    }
}

}  // namespace game
