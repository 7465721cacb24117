/*
 * Builds and drives a Box2D revolute joint between two bodies. Create fixes the anchors and the
 * zero angle once, ApplyLive refreshes motor and limits on a joint that already exists, and the
 * getters and SetJointSpeed work on the joint that currently stands, if there is one.
 */
#include "engine/physics/HingeJoint.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsUtil.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using physics_detail::ToB2;

// Box2D turns body B relative to body A counter-clockwise; this node's body is B, so every angle and speed
// changes sign on the way.

b2Joint* HingeJoint::Create(PhysicsWorld& w, b2Body* chassis, b2Body* own, Vec2 worldAnchor,
                            Vec2 connectedWorldAnchor) {
    b2RevoluteJointDef def;
    def.bodyA = chassis;
    def.bodyB = own;
    def.localAnchorA = chassis->GetLocalPoint(ToB2(connectedWorldAnchor));
    def.localAnchorB = own->GetLocalPoint(ToB2(worldAnchor));
    // The present angle between the bodies becomes the joint's zero, from which limits and
    // JointAngle are measured.
    def.referenceAngle = own->GetAngle() - chassis->GetAngle();
    def.collideConnected = enableCollision;
    const float lo = std::min(lowerAngle, upperAngle), hi = std::max(lowerAngle, upperAngle);
    // Negating swaps the ends: limits of -30 and 60 degrees become -60 and 30 for Box2D, keeping
    // lower below upper.
    def.lowerAngle = -hi * kDeg2Rad;
    def.upperAngle = -lo * kDeg2Rad;
    def.enableLimit = useLimits;
    def.enableMotor = useMotor;
    def.motorSpeed = -motorSpeed * kDeg2Rad;
    def.maxMotorTorque = std::max(0.0f, maxMotorTorque);
    return w.B2().CreateJoint(&def);
}

void HingeJoint::ApplyLive(b2Joint* j) {
    auto* r = static_cast<b2RevoluteJoint*>(j);
    r->EnableMotor(useMotor);
    r->SetMotorSpeed(-motorSpeed * kDeg2Rad);
    r->SetMaxMotorTorque(std::max(0.0f, maxMotorTorque));
    const float lo = std::min(lowerAngle, upperAngle), hi = std::max(lowerAngle, upperAngle);
    r->SetLimits(-hi * kDeg2Rad, -lo * kDeg2Rad);
    r->EnableLimit(useLimits);
}

float HingeJoint::JointAngle() const {
    const auto* r = static_cast<const b2RevoluteJoint*>(B2());
    return r ? -r->GetJointAngle() * kRad2Deg : 0;
}

float HingeJoint::JointSpeed() const {
    const auto* r = static_cast<const b2RevoluteJoint*>(B2());
    return r ? -r->GetJointSpeed() * kRad2Deg : 0;
}

void HingeJoint::SetJointSpeed(float degPerSecond) {
    auto* r = static_cast<b2RevoluteJoint*>(B2());
    Body* own = node()->GetComponent<Body>();
    if (!r || !own) return;
    const b2Body* other = r->GetBodyA();
    const b2Vec2 anchor = r->GetAnchorB();
    const float w = other->GetAngularVelocity() - degPerSecond * kDeg2Rad;
    // Box2D's linear velocity is that of the centre of mass, so the swing is the connected body's
    // velocity at the anchor plus spin times arm. At 90 degrees per second beside a still body, a
    // centre at (2, 0) from the anchor gets about (0, -3.14).
    const b2Vec2 v =
        other->GetLinearVelocityFromWorldPoint(anchor) + b2Cross(w, r->GetBodyB()->GetWorldCenter() - anchor);
    own->SetAngularVelocity(w * kRad2Deg);
    own->SetVelocity(physics_detail::FromB2(v));
}

}  // namespace engine
