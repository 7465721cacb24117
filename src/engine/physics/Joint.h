#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/physics/NotCopied.h"

class b2Body;
class b2Joint;

namespace engine {

class PhysicsWorld;

// A motor's settings, to read, change and write back as one.
struct JointMotor {
    float motorSpeed = 0;  // degrees per second
    float maxMotorTorque = 10000;
};

// Holds the Body on its node to another body, or to the world. Settings may change at any time: motor
// settings apply before the next step; a new anchor or connected body remakes the joint where the bodies
// are then.
//
// Angles and speeds read clockwise: a positive motor speed turns this node's body clockwise relative to
// the connected body (a wheel with a positive speed drives its car to the right).
class Joint : public Component {
public:
    Vec2 anchor{};                             // in this node's local space
    NodeRef connectedBody;                     // a node with a Body; empty: held by the world
    bool autoConfigureConnectedAnchor = true;  // the connected anchor is where the anchor is when made
    Vec2 connectedAnchor{};        // otherwise: in the connected node's local space (world without one)
    bool enableCollision = false;  // may the two bodies touch each other
    bool useMotor = false;
    float motorSpeed = 0;  // degrees per second
    float maxMotorTorque = 10000;

    JointMotor Motor() const { return {motorSpeed, maxMotorTorque}; }
    void SetMotor(JointMotor m) {
        motorSpeed = m.motorSpeed;
        maxMotorTorque = m.maxMotorTorque;
    }
    // Clockwise angle and speed of this body relative to the connected one (degrees, per second);
    // 0 while the joint is not in the world.
    virtual float JointAngle() const = 0;
    virtual float JointSpeed() const = 0;
    bool InWorld() const;

    // --- engine internals
    static Joint* FromB2(const b2Joint* j);
    void SyncToWorld(PhysicsWorld& w);
    void ForgetJoint() { s_->joint = nullptr; }  // Box2D is destroying it along with a body
    void WorldGone();

protected:
    // Makes the Box2D joint: `chassis` is the connected body (or the world's), `own` this node's.
    virtual b2Joint* Create(PhysicsWorld& w, b2Body* chassis, b2Body* own, Vec2 worldAnchor,
                            Vec2 connectedWorldAnchor) = 0;
    // Settings that can change on a live joint (motor, springs, limits).
    virtual void ApplyLive(b2Joint* j) = 0;
    virtual void AppendSignature(std::vector<float>& sig) const { (void)sig; }
    virtual const char* KindName() const = 0;
    b2Joint* B2() const { return s_->joint; }

    void LiveChanged(bool live, bool byHierarchy) override;
    void Dying() override;

private:
    struct State {
        PhysicsWorld* world = nullptr;
        b2Joint* joint = nullptr;
        std::vector<float> sig;
        Node* builtTo = nullptr;
        bool warned = false;
    };

    void DestroyJoint();
    void Warn(const std::string& what);

    NotCopied<State> s_;
};

}  // namespace engine
