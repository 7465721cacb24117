#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// Lets its body turn about the anchor, optionally driven by the motor and held between limits. Limits
// are clockwise angles from where the bodies stood when the joint was made.
class HingeJoint : public Joint {
public:
    bool useLimits = false;
    float lowerAngle = 0;  // degrees
    float upperAngle = 0;

    float JointAngle() const override;
    float JointSpeed() const override;
    // Turns its body about the anchor at this speed (degrees per second, clockwise relative to the connected
    // body) as one rigid turn: the body's spin and its swing round the anchor together. The body's spin set
    // alone is mostly taken back by the joint, which keeps the anchor where it is. Nothing while the joint is
    // not in the world.
    void SetJointSpeed(float degPerSecond);

protected:
    b2Joint* Create(PhysicsWorld& w, b2Body* chassis, b2Body* own, Vec2 worldAnchor,
                    Vec2 connectedWorldAnchor) override;
    void ApplyLive(b2Joint* j) override;
    const char* KindName() const override { return "HingeJoint"; }
};

}  // namespace engine
