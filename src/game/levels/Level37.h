#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/physics/Joint.h"
#include "engine/routine/Routine.h"
#include "game/hero/Player.h"
#include "game/hints/Tips.h"

namespace engine {
class Body;
class WheelJoint;
}  // namespace engine

namespace game {

// The spinning leg of levels 37 and 40 and of their hints: a bar on a motorised wheel joint in the
// level. A spin sets its length and its motor's speed; at rest the motor holds it still, at 0 degrees.
class Leg37 {
public:
    // Takes the leg and its joint; false (with a log line) when the node has no wheel joint.
    bool Take(engine::Node* leg);
    // Turns it at `speed` (degrees per second, clockwise), `legScale` times its own length.
    void Spin(engine::Vec2 legScale, int speed);
    // Stops it at 0 degrees.
    void Rest();
    void SetWheelSpeed(int speed);

private:
    engine::NodeRef roteLeg_tr;
    engine::Ref<engine::WheelJoint> wheel;
    engine::JointMotor motor;
    engine::Vec2 sca0{1, 1};
};

// The hero who walks in silence: any sound stops him and spins the leg once round, a loud one spins it
// twice as long; the voice is not listened to while it turns. A lever slides "moveGrounds" into place.
class Player37 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kRoteLeg{"world/roteLeg"};
    static constexpr engine::NodePath kNeeds[] = {kRoteLeg};
    // Found only when a lever is passed: levels without one have none.
    static constexpr engine::NodePath kMoveGrounds{"world/grounds/moveGrounds"};
    static constexpr float kMoveGroundsX = 15.9f;

    engine::Vec2 shortLeg{1, 1};
    engine::Vec2 longLeg{1, 2};
    int rotSpeed = 100;  // degrees per second, clockwise; below 0 it turns the other way
    float roteAng = 360;

    Player37() {
        lose_str = "转晕了，我天真！";
        redo_str = "我要转";
    }

    float MuteDo() override;
    float MinVolDo() override { return Spin(shortLeg); }
    float MaxVolDo() override { return Spin(longLeg); }
    void SwitchDo(const std::string& switch_name) override;
    void SetWheelSpeed(int speed) { leg.SetWheelSpeed(speed); }
    // Seconds of one spin, whichever way it turns.
    float RoteTime() const { return roteTime; }

protected:
    void Start() override;
    void StopHero();

    Leg37 leg;
    float roteTime = 3.6f;

private:
    float Spin(engine::Vec2 legScale);
};

// The hint of levels 37 and 40, on the figure: the figure walks on the ground, and triggers laid on its
// way spin the leg small or big, as the player's voice would, and work the lever and the dropping floor of
// either level.
class Tips37 : public Tips {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kRoteLeg{"roteLeg"};
    static constexpr engine::NodePath kGrounds{"grounds"};
    static constexpr engine::NodePath kNeeds[] = {kRoteLeg, kGrounds};
    // The triggers the figure answers, by name.
    static constexpr std::string_view kSRote3 = "sRote3", kSRote = "sRote", kBRote = "bRote",
                                      kSwitch = "switch", kGroundDownTri = "groundDown_tri", kFlag = "flag";

    engine::Vec2 shortLeg{1, 1};
    engine::Vec2 longLeg{1, 2};
    int rotSpeed = 100;
    float roteTime = 3.6f;
    float walk_speed = 3;

    void SmallRot();
    void BigRot();
    bool Walking() const { return walk; }

    void FixedUpdate() override;
    void OnContactEnter(const engine::Contact& c) override;
    void OnTriggerEnter(const engine::Contact& c) override;

protected:
    void Start() override;

private:
    void Rot(engine::Vec2 legScale);
    engine::Routine Rot3();
    bool AtGround() const;
    // The lever of either level: level 40's moves its target, level 37's its sliding ground.
    void Lever(engine::Node* lever);

    Leg37 leg;
    engine::Ref<engine::Body> rig;
    engine::NodeRef grounds;
    engine::Vec2 pt0{};
    bool walk = true;
};

namespace level37 {
// The check of a leg's speed on the scene: a leg that never turns is a fault of the scene.
std::string Turns(const int& speed);
}  // namespace level37

}  // namespace game
