#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// Sits on a wheel: the wheel turns freely about the anchor, driven by the motor, and rides a spring along
// the suspension axis of the connected body (the chassis, or the world). Limits keep the ride between two
// places on that axis; both at 0 pin the wheel to its anchor, so it only turns (a windmill, a crank).
class WheelJoint : public Joint {
public:
    float suspensionFrequency = 2;  // Hz; 0: no spring, the wheel slides freely along the axis
    float suspensionDampingRatio = 0.7f;
    float suspensionAngle = 90;  // world degrees when made; 90: up and down
    bool useLimits = false;
    float lowerTranslation = 0;  // along the axis from where the wheel was when made
    float upperTranslation = 0;

    float JointAngle() const override;
    float JointSpeed() const override;

protected:
    b2Joint* Create(PhysicsWorld& w, b2Body* chassis, b2Body* own, Vec2 worldAnchor,
                    Vec2 connectedWorldAnchor) override;
    void ApplyLive(b2Joint* j) override;
    void AppendSignature(std::vector<float>& sig) const override { sig.push_back(suspensionAngle); }
    const char* KindName() const override { return "WheelJoint"; }
};

}  // namespace engine
