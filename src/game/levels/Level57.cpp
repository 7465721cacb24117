#include "game/levels/Level57.h"

#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/WheelJoint.h"

namespace game {

using engine::Node;

namespace level57 {
// A loud sound's motor speed per unit of the jump speed the loudness would give.
constexpr float kSpeedPerJump = 75;
}  // namespace level57

void Player57::Start() {
    Player::Start();
    knifes = Need(kKnifes);
    if (!knifes) return;
    knifesRig = knifes->GetComponent<engine::Body>();
    wheel = knifes->GetComponent<engine::WheelJoint>();
    if (engine::WheelJoint* w = wheel.Get()) {
        motor = w->Motor();
    } else {
        engine::Log::Line("err: no wheel joint on ", knifes->Path());
    }
}

void Player57::OnDisable() {
    Player::OnDisable();
    SetWheelSpeed(0);
}

void Player57::SetWheelSpeed(float speed) {
    motor.motorSpeed = speed;
    if (engine::WheelJoint* w = wheel.Get()) w->SetMotor(motor);
}

void Player57::StopMotor() {
    SetWheelSpeed(0);
    if (Node* k = knifes.Get()) k->SetRotation(static_cast<float>(stopAng));
}

float Player57::MuteDo() {
    StopMotor();
    return 0;
}

float Player57::MinVolDo() {
    SetWheelSpeed(speedMul * static_cast<float>(minVolSpeed));
    return stopTime;
}

float Player57::MaxVolDo() {
    // Whole jump speeds only: the wheel has a few speeds, not a dial.
    const auto v = static_cast<int>(VolToJumpSpeed(volume));
    SetWheelSpeed(speedMul * static_cast<float>(v) * level57::kSpeedPerJump);
    return stopTime;
}

}  // namespace game
