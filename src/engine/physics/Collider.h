#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ChainWatch.h"
#include "engine/physics/NotCopied.h"

class b2Body;
class b2Fixture;

namespace engine {

class Body;
class Node;
class PhysicsWorld;
namespace physics_detail {
struct ShapeSet;
}

// A collision shape on its node. It belongs to the nearest Body on its node or above it; without one it
// is static. Its node's world scale applies (a negative scale mirrors the offset) and its node's layer is
// its layer. Settings may change at any time and apply before the next step or query.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec2 offset{};
    float density = 1;      // counts only for a body with useAutoMass
    float friction = -1;    // below 0: the body's (0.4 for a static collider)
    float bounciness = -1;  // below 0: the body's (0 for a static collider)

    // The Body it belongs to, or null for a static collider.
    Body* AttachedBody() const;
    // That body's node, or its own node for a static collider.
    Node* BodyNode() const;
    // Has shapes in the world that collide now.
    bool InWorld() const;
    // True if the world point lies inside one of its shapes.
    bool OverlapPoint(Vec2 worldPoint) const;

    // --- engine internals
    static Collider* FromFixture(const b2Fixture* f);
    void SyncToWorld(PhysicsWorld& w);
    void ForgetFixture(b2Fixture* f);  // Box2D is destroying it along with its body
    void WorldGone();
    uint64_t Serial() const { return s_->serial; }
    float EffectiveDensity() const;

protected:
    // The shapes in the body's frame; toBody maps the node's local space there.
    virtual void BuildShapes(const Affine& toBody, physics_detail::ShapeSet& out) const = 0;
    // The subclass's settings, compared between syncs to see when to rebuild.
    virtual void AppendSignature(std::vector<float>& sig) const = 0;
    virtual const char* KindName() const = 0;

    void LiveChanged(bool live, bool byHierarchy) override;
    void Dying() override;

private:
    struct State {
        PhysicsWorld* world = nullptr;
        uint64_t serial = 0;
        std::vector<b2Fixture*> fixtures;
        b2Body* builtOn = nullptr;
        b2Body* staticBody = nullptr;  // its own, without a Body above it
        uint64_t staticHash = 0;
        uint64_t builtEpoch = 0;
        Affine builtAffine{};
        std::vector<float> builtSig;
        std::vector<float> sig;  // this sync's settings, kept to spare an allocation per query
        // The collider's place on its body, kept while its chain of nodes is unchanged.
        uint64_t poseChain = 0;
        const Node* poseFrame = nullptr;
        Affine poseToBody{};
        bool warned = false;
        // Its body, whether it is gone and its chain's hash, as of the last sync that found them changed.
        ChainWatch watch;
        Body* owner = nullptr;
        bool gone = false;
        uint64_t chain = 0;
    };

    void DestroyFixtures();
    void DestroyStatic();
    void Rebuild(b2Body* target, Body* owner, const Affine& toBody, std::vector<float> sig);
    float ResolvedFriction(const Body* owner) const;
    float ResolvedBounciness(const Body* owner) const;

    NotCopied<State> s_;
};

}  // namespace engine
