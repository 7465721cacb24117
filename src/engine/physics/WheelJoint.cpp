/*
 * Makes the Box2D wheel joint and copies the component's settings onto it, turning degrees into
 * radians and flipping the sign of angles and speeds both ways. Create sets the anchors and the
 * axis, then calls ApplyLive for what can change on a living joint: motor, spring and limits. The
 * readers give 0 while there is no joint.
 */
#include "engine/physics/WheelJoint.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsUtil.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using physics_detail::ToB2;

// Box2D's wheel is body B, turning counter-clockwise relative to the chassis A; ours reads clockwise.

b2Joint* WheelJoint::Create(PhysicsWorld& w, b2Body* chassis, b2Body* own, Vec2 worldAnchor,
                            Vec2 connectedWorldAnchor) {
    const float a = suspensionAngle * kDeg2Rad;
    b2WheelJointDef def;
    def.bodyA = chassis;
    def.bodyB = own;
    def.localAnchorA = chassis->GetLocalPoint(ToB2(connectedWorldAnchor));
    def.localAnchorB = own->GetLocalPoint(ToB2(worldAnchor));
    // The angle is a world direction, 90 giving (0, 1); stored in the chassis's frame, the axis
    // then tilts with it.
    def.localAxisA = chassis->GetLocalVector(b2Vec2(std::cos(a), std::sin(a)));
    def.collideConnected = enableCollision;
    def.enableMotor = useMotor;
    def.motorSpeed = -motorSpeed * kDeg2Rad;
    def.maxMotorTorque = std::max(0.0f, maxMotorTorque);
    auto* j = static_cast<b2WheelJoint*>(w.B2().CreateJoint(&def));
    ApplyLive(j);
    return j;
}

void WheelJoint::ApplyLive(b2Joint* j) {
    auto* wj = static_cast<b2WheelJoint*>(j);
    wj->EnableMotor(useMotor);
    wj->SetMotorSpeed(-motorSpeed * kDeg2Rad);
    wj->SetMaxMotorTorque(std::max(0.0f, maxMotorTorque));
    // Both stay 0 without a frequency, which means no spring.
    float stiffness = 0, damping = 0;
    if (suspensionFrequency > 0)
        b2LinearStiffness(stiffness, damping, suspensionFrequency, std::max(0.0f, suspensionDampingRatio),
                          wj->GetBodyA(), wj->GetBodyB());
    wj->SetStiffness(stiffness);
    wj->SetDamping(damping);
    wj->EnableLimit(useLimits);
    // Box2D asserts that lower is not above upper, so swapped limits are put in order.
    wj->SetLimits(std::min(lowerTranslation, upperTranslation), std::max(lowerTranslation, upperTranslation));
}

float WheelJoint::JointAngle() const {
    const auto* j = static_cast<const b2WheelJoint*>(B2());
    return j ? -j->GetJointAngle() * kRad2Deg : 0;
}

float WheelJoint::JointSpeed() const {
    const auto* j = static_cast<const b2WheelJoint*>(B2());
    return j ? -j->GetJointAngularSpeed() * kRad2Deg : 0;
}

}  // namespace engine
