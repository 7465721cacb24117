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

protected:
    b2Joint* Create(PhysicsWorld& w, b2Body* chassis, b2Body* own, Vec2 worldAnchor,
                    Vec2 connectedWorldAnchor) override;
    void ApplyLive(b2Joint* j) override;
    const char* KindName() const override { return "HingeJoint"; }
};

}  // namespace engine
