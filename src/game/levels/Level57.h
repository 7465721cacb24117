#pragma once

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/physics/Joint.h"
#include "game/hero/Player.h"

namespace engine {
class Body;
class WheelJoint;
}  // namespace engine

namespace game {

// The knife wheel: the hero rides a wheel of knives and the voice no longer walks or jumps him; it drives
// the wheel's motor, faster for a louder voice, and each sound keeps it going for stopTime. Silence stops
// the wheel at once, its knives standing at stopAng. Levels 58 to 60 build on this.
class Player57 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kKnifes{"world/knifes"};
    static constexpr engine::NodePath kNeeds[] = {kKnifes};

    Player57() { redo_str = "我要转～～"; }

    int stopAng = -90;      // degrees: where silence leaves the knives
    float stopTime = 0.8f;  // seconds the voice is not heard after each sound
    int minVolSpeed = 200;  // degrees per second for a normal sound
    float speedMul = 1;     // on every motor speed

    float MuteDo() override;
    float MinVolDo() override;
    float MaxVolDo() override;

    // The wheel's motor speed now, degrees per second.
    float MotorSpeed() const { return motor.motorSpeed; }
    engine::Node* Knifes() const { return knifes.Get(); }

protected:
    void Start() override;
    // The level has frozen him: the wheel stops under him too.
    void OnDisable() override;
    void SetWheelSpeed(float speed);
    void StopMotor();

    engine::NodeRef knifes;
    engine::Ref<engine::Body> knifesRig;  // the wheel's own body
    engine::Ref<engine::WheelJoint> wheel;
    engine::JointMotor motor;
};

}  // namespace game
