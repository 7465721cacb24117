#pragma once

#include <box2d/box2d.h>

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace engine {

class Collider;

// Follows which pairs of colliders touch, from Box2D's begin/end reports during the step, and delivers
// enter and exit notifications after it. A pair is one notification however many fixtures touch, and a
// collider rebuilt while touching (new size, new owner) sends nothing. Box2D's callbacks only take
// notes (and switch off a seam's inner sides, see Seams.h): nothing is delivered, created or destroyed
// from inside them.
class ContactTracker : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    // Sends what changed since the last call to the live behaviours on each side. Handlers may destroy
    // nodes, switch colliders off and make new bodies.
    void Deliver();

private:
    struct Key {
        uint64_t a = 0, b = 0;
        bool trigger = false;
        auto operator<=>(const Key&) const = default;
    };
    struct Pair {
        Ref<Collider> a, b;
        int touching = 0;
        bool reported = false;  // its enter was delivered
        bool queued = false;
        Vec2 point{}, normal{}, relativeVelocity{};  // seen from a, when it began
    };

    static bool Alive(Collider* c);
    void SendEnter(const Pair& p, bool trigger);
    void SendExit(const Pair& p, bool trigger);
    void Queue(const Key& k, Pair& p);

    std::map<Key, Pair> pairs_;
    std::vector<Key> changed_;
};

}  // namespace engine
