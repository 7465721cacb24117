#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "PhysicsFixture.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/WheelJoint.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

TEST_F(PhysicsTest, HingeMotorReachesItsSpeedClockwiseAboutAFixedAnchor) {
    ASSERT_TRUE(Load("PhysicsJoints"));
    auto* hinge = N("bar")->GetComponent<HingeJoint>();
    Step(1);
    EXPECT_TRUE(hinge->InWorld());
    EXPECT_NEAR(hinge->JointSpeed(), 90, 0.5f);
    EXPECT_NEAR(BodyOf("bar")->AngularVelocity(), -90, 0.5f);  // the body turns clockwise
    EXPECT_NEAR(N("bar")->Position().x, -20, 0.01f);           // held by the world at its anchor
    EXPECT_NEAR(N("bar")->Position().y, 0, 0.01f);
    // A motor read, changed and written back, as level scripts do.
    JointMotor m = hinge->Motor();
    m.motorSpeed = -180;
    hinge->SetMotor(m);
    Step(1);
    EXPECT_NEAR(hinge->JointSpeed(), -180, 1);
    EXPECT_NEAR(BodyOf("bar")->AngularVelocity(), 180, 1);
    // Off: nothing holds the spin back but the body's angular drag.
    hinge->useMotor = false;
    Step(0.5);
    EXPECT_GT(BodyOf("bar")->AngularVelocity(), 170);
    EXPECT_LT(BodyOf("bar")->AngularVelocity(), 180);
}

TEST_F(PhysicsTest, WheelMotorsDriveTheCarToTheRight) {
    ASSERT_TRUE(Load("PhysicsJoints"));
    Step(1);  // settle on the springs
    const float x0 = N("car/body")->Position().x;
    for (const char* w : {"car/l_wheel", "car/r_wheel"}) N(w)->GetComponent<WheelJoint>()->motorSpeed = 360;
    Step(2);
    auto* l = N("car/l_wheel")->GetComponent<WheelJoint>();
    EXPECT_NEAR(l->JointSpeed(), 360, 5);
    EXPECT_LT(BodyOf("car/l_wheel")->AngularVelocity(), -300);  // wheels turn clockwise
    const float speed = BodyOf("car/body")->Velocity().x;
    EXPECT_NEAR(speed, 360 * kDeg2Rad * 0.3f, 0.3f);  // rolling: wheel speed times radius
    EXPECT_GT(N("car/body")->Position().x, x0 + 2);
    // The wheels stay under the car.
    EXPECT_NEAR(N("car/l_wheel")->Position().x - N("car/body")->Position().x, -0.8f, 0.05f);
    // Braking: speed 0 holds the wheels and the car stops.
    for (const char* w : {"car/l_wheel", "car/r_wheel"}) N(w)->GetComponent<WheelJoint>()->motorSpeed = 0;
    Step(2);
    EXPECT_NEAR(BodyOf("car/body")->Velocity().x, 0, 0.05f);
}

// A car dropped hard on soft springs: unheld, its wheels ride up into the chassis; with travel limits they
// stop at the upper one, and the car comes to rest on them whole.
TEST_F(PhysicsTest, WheelTravelLimitsHoldAHardLanding) {
    for (const bool limits : {false, true}) {
        ASSERT_TRUE(Load("Empty"));
        Spawn(R"({"name": "ground", "layer": "Ground", "position": [0, -5],
            "components": [{"type": "BoxCollider", "size": [200, 1]}]})");
        char json[1024];
        std::snprintf(json, sizeof json, R"({"name": "car", "position": [0, 3], "children": [
            {"name": "body", "components": [{"type": "Body", "mass": 3}, {"type": "BoxCollider", "size": [2, 0.4]}]},
            {"name": "wheel", "position": [0.8, -0.5], "components": [{"type": "Body", "mass": 0.3},
                {"type": "CircleCollider", "radius": 0.3},
                {"type": "WheelJoint", "connectedBody": "../body", "suspensionFrequency": 1.5,
                 "useLimits": %s, "lowerTranslation": -0.1, "upperTranslation": 0.05}]},
            {"name": "wheel2", "position": [-0.8, -0.5], "components": [{"type": "Body", "mass": 0.3},
                {"type": "CircleCollider", "radius": 0.3},
                {"type": "WheelJoint", "connectedBody": "../body", "suspensionFrequency": 1.5,
                 "useLimits": %s, "lowerTranslation": -0.1, "upperTranslation": 0.05}]}]})",
                      limits ? "true" : "false", limits ? "true" : "false");
        Spawn(json);
        float up = -1, down = 1;
        for (int i = 0; i < 180; ++i) {  // three seconds: the fall, the landing, the rest
            Frames(1);
            const float rel = N("car/body")->InverseTransformPoint(N("car/wheel")->Position().xy()).y + 0.5f;
            up = std::max(up, rel);
            down = std::min(down, rel);
        }
        SCOPED_TRACE(limits ? "limits" : "no limits");
        if (limits) {
            // The limit gives a few centimetres at the blow of a hard landing, no more.
            EXPECT_LT(up, 0.05f + 0.05f);
            EXPECT_GT(down, -0.1f - 0.05f);
        } else {
            EXPECT_GT(up, 0.2f) << "the landing should push an unheld wheel well up";
        }
        EXPECT_NEAR(BodyOf("car/body")->Velocity().y, 0, 0.05f) << "at rest on its wheels";
        EXPECT_GT(N("car/body")->Position().y, -4.5f) << "above the ground";
    }
}

TEST_F(PhysicsTest, JointLetsGoWhenSwitchedOffAndHoldsAgainWhenOn) {
    ASSERT_TRUE(Load("PhysicsJoints"));
    auto* hinge = N("bar")->GetComponent<HingeJoint>();
    hinge->SetEnabled(false);
    Step(0.5);
    EXPECT_FALSE(hinge->InWorld());
    EXPECT_LT(N("bar")->Position().y, -1);  // falling
    hinge->SetEnabled(true);
    const float held = N("bar")->Position().y;
    Step(0.5);
    EXPECT_TRUE(hinge->InWorld());
    EXPECT_NEAR(N("bar")->Position().y, held, 0.1f);  // caught where it was
}

TEST_F(PhysicsTest, ClearingOrLosingTheConnectedBodyLeavesTheJointHeldByTheWorld) {
    ASSERT_TRUE(Load("PhysicsJoints"));
    Step(1);
    auto* l = N("car/l_wheel")->GetComponent<WheelJoint>();
    auto* r = N("car/r_wheel")->GetComponent<WheelJoint>();
    ASSERT_TRUE(l->InWorld());
    // Cleared: the left wheel now hangs on the world where it is; the car rolls on without it.
    l->connectedBody = {};
    for (auto* j : {l, r}) j->motorSpeed = 360;
    Step(1);
    EXPECT_TRUE(l->InWorld());
    const Vec2 wheel = N("car/l_wheel")->Position().xy();
    Step(0.5);
    EXPECT_NEAR(N("car/l_wheel")->Position().x, wheel.x, 0.05f);
    // The car's body destroyed: the right wheel's joint falls back on the world too, no crash.
    N("car/body")->Destroy();
    Step(0.5);
    EXPECT_EQ(N("car/body"), nullptr);
    EXPECT_TRUE(r->InWorld());
}

TEST_F(PhysicsTest, HingeLimitsHoldTheSwing) {
    Blank();
    Node* door = Spawn(R"({"name": "door", "position": [0, 0], "components": [{"type": "Body"},
        {"type": "BoxCollider", "size": [2, 0.2], "offset": [1, 0]},
        {"type": "HingeJoint", "useLimits": true, "lowerAngle": 0, "upperAngle": 45}]})");
    Step(2);  // gravity swings it clockwise until the limit
    EXPECT_NEAR(door->GetComponent<HingeJoint>()->JointAngle(), 45, 2);
    EXPECT_NEAR(Wrap360(door->Rotation()), 315, 2);
}

// A leg on a wheel held by the world, heavy at one end: on the spring it sags under its own weight; with
// its limits both at 0 it stays on its anchor and only turns, driven by the motor; the limits let go live.
TEST_F(PhysicsTest, WheelLimitsPinItToItsAnchorWhileItTurns) {
    Blank();
    const char* leg = R"({"name": "%s", "position": [%d, 0], "components": [{"type": "Body", "mass": 5},
        {"type": "BoxCollider", "size": [0.3, 2], "offset": [0, -1]},
        {"type": "WheelJoint", "useMotor": true, "motorSpeed": 100, "useLimits": %s}]})";
    char buf[512];
    std::snprintf(buf, sizeof buf, leg, "pinned", 0, "true");
    Node* pinned = Spawn(buf);
    std::snprintf(buf, sizeof buf, leg, "sprung", 10, "false");
    Node* sprung = Spawn(buf);
    Step(1.8);  // half a turn at 100 degrees a second
    EXPECT_NEAR(pinned->Position().x, 0, 0.01f);
    EXPECT_NEAR(pinned->Position().y, 0, 0.01f);
    EXPECT_LT(sprung->Position().y, -0.02f);
    auto* wheel = pinned->GetComponent<WheelJoint>();
    EXPECT_NEAR(wheel->JointSpeed(), 100, 1);
    EXPECT_NEAR(Wrap360(pinned->Rotation()), 180, 3);  // clockwise from hanging down: now pointing up
    wheel->useLimits = false;
    Step(0.5);
    EXPECT_LT(pinned->Position().y, -0.02f);
}

// A pendulum pushed round its anchor: as one rigid turn it keeps the speed, where the body's spin alone is
// mostly taken back by the joint.
TEST_F(PhysicsTest, HingeSpeedTurnsTheBodyRoundTheAnchor) {
    Blank();
    const char* kBob = R"({"name": "%s", "position": [%d, -1.3], "components": [{"type": "Body"},
        {"type": "BoxCollider", "size": [0.5, 0.5]}, {"type": "HingeJoint", "anchor": [0, 1.3]}]})";
    char json[512];
    std::snprintf(json, sizeof json, kBob, "turned", 0);
    Node* turned = Spawn(json);
    std::snprintf(json, sizeof json, kBob, "spun", 5);
    Node* spun = Spawn(json);
    Step(0.1);
    auto* hinge = turned->GetComponent<HingeJoint>();
    ASSERT_TRUE(hinge->InWorld());
    hinge->SetJointSpeed(-150);  // counter-clockwise
    BodyOf("spun")->SetAngularVelocity(150);
    Step(0.05);
    EXPECT_NEAR(hinge->JointSpeed(), -150, 15);
    EXPECT_NEAR(BodyOf("turned")->AngularVelocity(), 150, 15);
    EXPECT_GT(BodyOf("turned")->Velocity().x, 3) << "it swings right, round the anchor";
    EXPECT_NEAR((turned->Position().xy() - Vec2{0, 0}).Length(), 1.3f, 0.02f) << "still held at the anchor";
    EXPECT_LT(std::fabs(spun->GetComponent<HingeJoint>()->JointSpeed()), 50);
}

TEST_F(PhysicsTest, JointWithoutABodySaysSoOnce) {
    testing_support::LogCapture log;
    Blank();
    Spawn(R"({"name": "lonely", "components": [{"type": "HingeJoint"}]})");
    Step(0.5);
    int lines = 0;
    for (const auto& l : log.lines) lines += l.find("lonely") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
