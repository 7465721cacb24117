/*
 * Drives a car's two wheel motors from the voice and throws the hero out when it brakes. The voice
 * handlers change one shared speed, which SetWheelSpeed keeps in the local motor copies and hands
 * to both joints; WheelSpeed reads it back from the left copy. A loud sound runs from MaxVolDo
 * through BreakCar to the virtual BreakCarDo, the step a subclass replaces. Start has to run
 * first, because it fetches the nodes, joints and motors the rest works on.
 */
#include "game/levels/Level65.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Contact.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelJoint.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::Vec2;

namespace level65 {
constexpr float kWheelRay = 0.5f;
constexpr float kBrakePause = 0.5f;          // the voice is not heard this long after a brake
constexpr float kBrakeVolume = 0.0002f;      // of the brake's sound, per degree per second the wheels had
constexpr float kThrowPerMotor = 1 / 90.0f;  // his speed out of the car per degree per second
constexpr Vec2 kBounced{-5, 5};              // what the hedge does to him
constexpr float kLoudBrake = 20;             // braking takes a voice much louder than a jump
}  // namespace level65

void Player65::Start() {
    Player::Start();
    lWheel_tr = Need(kLWheel);
    rWheel_tr = Need(kRWheel);
    car_body = Need(kCarBody);
    if (lWheel_tr) l_wheel = lWheel_tr->GetComponent<engine::WheelJoint>();
    if (rWheel_tr) r_wheel = rWheel_tr->GetComponent<engine::WheelJoint>();
    // Copied from the joints so that SetMotor later hands back whatever else the motor holds and
    // changes only its speed.
    if (const engine::WheelJoint* j = l_wheel.Get()) l_motor = j->Motor();
    if (const engine::WheelJoint* j = r_wheel.Get()) r_motor = j->Motor();
    jumpMinVol = level65::kLoudBrake;
}

void Player65::SetWheelSpeed(float speed) {
    l_motor.motorSpeed = speed;
    r_motor.motorSpeed = speed;
    if (engine::WheelJoint* j = l_wheel.Get()) j->SetMotor(l_motor);
    if (engine::WheelJoint* j = r_wheel.Get()) j->SetMotor(r_motor);
}

void Player65::AddWhellSpeed(float v) {
    // The left motor stands for both, as SetWheelSpeed gives them the same speed. The result is
    // held between 0 and maxSpeed: silence at 10 gives 10 - 15, so 0, and the car does not go into
    // reverse.
    float speed = std::max(0.0f, l_motor.motorSpeed + v);
    if (speed > maxSpeed) {
        speed = maxSpeed;
        engine::Log::Write("max speed-------------");
    }
    SetWheelSpeed(speed);
}

float Player65::MinVolDo() {
    // Used once and then zeroed. The normal step still follows in the same reading, so a
    // startSpeed of 1500 leaves the wheels at 1530.
    if (startSpeed > 0) {
        SetWheelSpeed(startSpeed);
        engine::Log::Line("startspeed=-------------------------", startSpeed);
        startSpeed = 0;
    }
    AddWhellSpeed(speed_inv);
    const engine::Body* b = rig.Get();
    // Tested after the step up: from 0, 83 readings give 2490 and the 84th gives 2520, the first
    // that can count as stuck.
    if (WheelSpeed() >= kStuckMotor && b && b->Velocity().x < kStuckSpeed)
        if (World* w = world.Get()) w->End(EndType::lose, "");
    return 0;
}

float Player65::MuteDo() {
    AddWhellSpeed(-speed_inv / 2);
    return 0;
}

float Player65::MaxVolDo() {
    // With both wheels off the ground a loud sound neither brakes nor throws him, and asks for no
    // pause.
    if (WheelAtGround() == 0) return 0;
    BreakCar();
    return level65::kBrakePause;
}

int Player65::WheelAtGround() {
    const uint32_t ground = engine::Layers::Mask({"Ground"});
    int n = 0;
    for (const engine::NodeRef& w : {lWheel_tr, rWheel_tr})
        if (w && engine::Physics::Raycast(*scene(), w->Position().xy(), {0, -1}, level65::kWheelRay, ground))
            ++n;
    return n;
}

void Player65::BreakCar() {
    // Must come before the motors are zeroed, because the throw takes its strength from
    // WheelSpeed.
    BreakCarDo();
    const float s = WheelSpeed();
    SetWheelSpeed(0);
    SoundManager::SoundEffects("break", s * level65::kBrakeVolume);
}

void Player65::BreakCarDo() {
    PlayerThrowOutCar();
}

void Player65::PlayerThrowOutCar() {
    Node* car = car_body.Get();
    engine::Body* b = rig.Get();
    // Once he is further than kInCar from the body, braking only stops the wheels and leaves his
    // flight alone.
    if (!car || !b || (node()->Position() - car->Position()).Length() > kInCar) return;
    const float s = WheelSpeed() * level65::kThrowPerMotor;
    const float a = outCarAng * engine::kDeg2Rad;
    // Replaces his velocity instead of adding to it. At 1800 degrees per second and 15 degrees, s
    // is 20 and he leaves at about (19.3, 5.2).
    b->SetVelocity({s * std::cos(a), s * std::sin(a)});
    // Through the windscreen: it breaks and no longer holds him.
    if (Node* glass = scene()->Find(kGlass.path)) {
        if (auto* c = glass->GetComponent<engine::Collider>()) c->SetEnabled(false);
        Tool::SetActive(glass->Find("whole"), false);
        Tool::SetActive(glass->Find("broken"), true);
    }
}

void Player65::OnTriggerEnter(const engine::Contact& c) {
    Player::OnTriggerEnter(c);
    Node* tri = c.other;
    if (!tri || tri->name != kLGrass.Name()) return;
    // The changed name no longer matches kLGrass, so another touch does not bounce him again.
    tri->name += "_";
    if (engine::Body* b = rig.Get()) b->SetVelocity(level65::kBounced);
    if (World* w = world.Get()) w->End(EndType::lose, "");
}

}  // namespace game
