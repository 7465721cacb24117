#pragma once

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/physics/Joint.h"
#include "game/hero/Player.h"

namespace engine {
class WheelJoint;
}

namespace game {

// The hero drives a car with two motorised wheels. A normal sound presses the accelerator, silence lets
// the car slow down, and a loud sound brakes hard: the wheels stop and the hero, if he sits in the car,
// flies on through the windscreen at the speed the wheels had. Spinning wheels on a car that does not go
// lose the level; so does the thorny hedge "lgrass". Levels 66 to 68 build on this.
class Player65 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kLWheel{"world/car/l_wheel"};
    static constexpr engine::NodePath kRWheel{"world/car/r_wheel"};
    static constexpr engine::NodePath kCarBody{"world/car/body"};
    static constexpr engine::NodePath kNeeds[] = {kLWheel, kRWheel, kCarBody};
    // Optional: the windscreen he goes through, whole until then.
    static constexpr engine::NodePath kGlass{"world/car/body/glass"};
    static constexpr engine::NodePath kLGrass{"lgrass"};

    // The wheels spin this fast with the hero going right slower than kStuckSpeed: the car is stuck.
    static constexpr float kStuckMotor = 2500;
    static constexpr float kStuckSpeed = 1;
    // How far (world units, from the car body) he still sits in the car.
    static constexpr float kInCar = 1;

    Player65() { redo_str = "我是老司机"; }

    float speed_inv = 30;  // motor speed added per accelerating reading; half of it goes per silent one
    float outCarAng = 15;  // degrees: the angle braking throws him out at
    float startSpeed = 0;  // above 0: the next accelerating reading first sets the motors to it
    float maxSpeed = 3000;

    // Wheels (0, 1 or 2) with ground within half a unit below them.
    int WheelAtGround();
    void PlayerThrowOutCar();
    void AddWhellSpeed(float v);
    void BreakCar();
    // The motors' speed, degrees per second.
    float WheelSpeed() const { return l_motor.motorSpeed; }

    float MuteDo() override;
    float MinVolDo() override;
    float MaxVolDo() override;
    void OnTriggerEnter(const engine::Contact& c) override;

protected:
    void Start() override;
    void SetWheelSpeed(float speed);
    virtual void BreakCarDo();

    engine::NodeRef lWheel_tr, rWheel_tr, car_body;
    engine::Ref<engine::WheelJoint> l_wheel, r_wheel;
    engine::JointMotor l_motor, r_motor;
};

}  // namespace game
