#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/NotCopied.h"

class b2Body;

namespace engine {

class PhysicsWorld;
class Registry;

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

// A 2D rigid body: the colliders on its node and below it (down to the next Body) move with it. The
// public fields are settings; change them at any time and they apply before the next step or query.
//
// Node and body stay in step: after each step a dynamic or kinematic body writes its world position and
// Z rotation into its node (the node's Z stays). A node moved by code or a tween teleports a dynamic body
// (keeping its velocity), sweeps a kinematic one there during the next step (so what it carries comes
// along), and moves a static one.
class Body final : public Component {
public:
    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;
    float mass = 1;            // whatever the colliders' size, unless useAutoMass
    bool useAutoMass = false;  // mass from the colliders' densities and areas
    float linearDrag = 0;
    float angularDrag = 0.05f;
    // Off: the body takes no part in the world (no contacts, no queries) and its node keeps its place.
    bool simulated = true;
    bool freezeRotation = false;
    bool freezeX = false;
    bool freezeY = false;
    bool bullet = false;    // continuous collision against other moving bodies too
    float friction = 0.4f;  // for its colliders that set none
    float bounciness = 0;

    Vec2 Velocity() const;
    void SetVelocity(Vec2 v);
    // Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degPerSecond);
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);
    // Moves the body to p during the next step (kinematic bodies push what they meet on the way).
    void MovePosition(Vec2 p);
    void MoveRotation(float degrees);
    // The body's world pose (its node's until it is in the world).
    Vec2 Position() const;
    float Rotation() const;
    float Mass() const;
    // Taking part in the world now: live, simulated, created.
    bool InWorld() const;

    // --- engine internals
    b2Body* B2() const { return s_->body; }
    void SyncToWorld(PhysicsWorld& w, float dt);  // dt > 0 just before a step
    void ApplyMassIfDirty();
    void MarkMassDirty() { s_->massDirty = true; }
    void AfterStep();
    void WorldGone();

protected:
    void LiveChanged(bool live, bool byHierarchy) override;
    void Dying() override;

private:
    friend void RegisterPhysicsTypes(Registry& reg);

    struct State {
        PhysicsWorld* world = nullptr;
        b2Body* body = nullptr;
        uint64_t syncedHash = 0;
        bool massDirty = true;
        // settings as last applied
        BodyType type = BodyType::Dynamic;
        float gravityScale = 1, linearDrag = 0, angularDrag = 0, mass = 1;
        bool useAutoMass = false, freezeRotation = false, bullet = false;
        // forces asked for before the body existed
        Vec2 pendingForce{};
        float pendingTorque = 0;
        // MovePosition / MoveRotation for the next step
        bool movePending = false, rotatePending = false;
        Vec2 moveTarget{};
        float rotateTarget = 0;
        // a step driven towards a target; the body's own velocity comes back after it
        bool driven = false, drivenKinematic = false;
        Vec2 drivenPos{}, savedVelocity{};
        float drivenAngle = 0, savedAngular = 0;
        Vec2 frozenPos{};
    };

    void Create(PhysicsWorld& w);
    void ApplySettings();
    void Teleport();
    bool Drive(Vec2 pos, float angle, float dt);
    bool AtPose(Vec2 pos, float angle) const;
    PhysicsWorld* World() const;

    Vec2 velocity_{};            // used until the body exists; "velocity" in scene data
    float angularVelocity_ = 0;  // degrees per second; "angularVelocity" in scene data
    NotCopied<State> s_;
};

}  // namespace engine
