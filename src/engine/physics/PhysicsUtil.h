#pragma once

// Box2D glue shared by the physics components. Not for use outside src/engine/physics/.

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace engine::physics_detail {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
// Box2D stops the program on a pose that is not finite. A node's world transform can overflow even when
// each of its parts is in range (nodes nested at the edge of the float range); such a part is held at 0.
inline float FiniteOr0(float v) {
    return std::isfinite(v) ? v : 0.0f;
}
inline b2Vec2 PoseToB2(Vec2 v) {
    return {FiniteOr0(v.x), FiniteOr0(v.y)};
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// Destroyed this frame, itself or through an ancestor: its components live until the end of the frame,
// but it has already left physics.
inline bool Gone(const Node* n) {
    for (; n; n = n->RawParent())
        if (n->IsDestroyed()) return true;
    return false;
}

// Changes whenever the world transform of n may have changed: its own or an ancestor's transform, or
// its place in the tree.
uint64_t ChainHash(const Node* n);

// The frame a body takes from its node: world position and Z rotation, without scale.
Affine PoseFrame(const Node& n);

// target + k·2π closest to current, so that a teleport never spins a body's angle (and its joint
// limits) by whole turns.
float NearestAngle(float target, float current);

bool Near(const Affine& a, const Affine& b, float eps = 1e-5f);

// The node's local axes in the world, rotated and mirrored but not scaled.
Vec2 LocalDirection(const Node& n, Vec2 localDir);

// Number of ancestors: bodies write their poses parents first.
int Depth(const Node* n);

// Calls fn on every live behaviour of node a and then of node b (b skipped when it is a or null). The
// list is taken first and each behaviour checked again before its call: handlers may switch others off
// or destroy nodes.
template <class Fn>
void Notify(Node* a, Node* b, Fn&& fn) {
    std::vector<Ref<Behaviour>> list;
    for (Node* n : {a, b == a ? nullptr : b}) {
        if (!n) continue;
        for (auto* beh : n->GetComponents<Behaviour>())
            if (beh->IsLive()) list.emplace_back(beh);
    }
    for (auto& r : list)
        if (Behaviour* beh = r.Get(); beh && beh->IsLive() && !Gone(beh->node())) fn(*beh);
}

}  // namespace engine::physics_detail
