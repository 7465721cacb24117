#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"

class b2World;
class b2Body;

namespace engine {

class Body;
class Collider;
class Joint;
class ParticleSystem;
class ContactTracker;

// The scene's Box2D world (1 unit = 1 metre), made on first use by a physics component. Each fixed step
// it brings Box2D up to date with the components and their nodes, steps, writes the moving bodies'
// poses back into their nodes, then delivers the contact and trigger notifications queued during the
// step, then runs the particle emitters.
//
// Sleeping is off: scripted levels move, hide and switch things under resting bodies, and a sleeping
// body would stay hanging in the air.
class PhysicsWorld : public SceneSystem {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    static constexpr Vec2 kDefaultGravity{0, -9.81f};

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void FixedStep(Scene& scene, float dt) override;

    Vec2 Gravity() const;
    void SetGravity(Vec2 g);

    std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask);
    std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask);
    std::vector<std::optional<RaycastHit>> Raycasts(std::span<const Ray> rays, uint32_t layerMask);

    // Brings Box2D up to date with the components: creates and removes bodies, fixtures and joints,
    // applies changed settings and follows nodes moved by code. Queries call it first.
    void Sync() { SyncAll(0); }

    // --- engine internals, for the physics components
    b2World& B2() { return *world_; }
    b2Body* Ground() const { return ground_; }
    uint64_t NextSerial() { return ++serial_; }
    // Counts bodies destroyed so far (Box2D reuses their memory).
    uint64_t BodyEpoch() const { return bodyEpoch_; }
    void DestroyBody(b2Body* b);
    void Add(Body* b);
    void Remove(Body* b);
    void Add(Collider* c);
    void Remove(Collider* c);
    void Add(Joint* j);
    void Remove(Joint* j);
    void Add(ParticleSystem* e);
    void Remove(ParticleSystem* e);
    // A segment cast for particles: the first collider crossed from `from` to `to`.
    std::optional<RaycastHit> Segment(Vec2 from, Vec2 to, uint32_t layerMask, bool hitTriggers);

private:
    class Goodbye;
    void SyncAll(float dt);
    void StepParticles(float dt);
    std::vector<RaycastHit> Cast(Vec2 origin, Vec2 direction, float distance, uint32_t mask, bool all,
                                 bool sync = true);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactTracker> contacts_;
    std::unique_ptr<Goodbye> goodbye_;
    b2Body* ground_ = nullptr;
    std::vector<Body*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Joint*> joints_;
    std::vector<ParticleSystem*> emitters_;
    uint64_t serial_ = 0;
    uint64_t bodyEpoch_ = 0;
};

}  // namespace engine
