/*
 * Small transform helpers for the physics components: detecting that a node moved, comparing and
 * building frames, unwrapping angles and ordering nodes by depth.
 */
#include "engine/physics/PhysicsUtil.h"

#include <cmath>
#include <numbers>

namespace engine::physics_detail {

uint64_t ChainHash(const Node* n) {
    uint64_t h = 1469598103934665603ull;
    constexpr uint64_t kPrime = 1099511628211ull;
    for (; n; n = n->Parent()) {
        h = (h ^ n->TransformVersion()) * kPrime;
        // Mixing in the address as well makes a new parent change the hash even when its version
        // equals the old one's.
        h = (h ^ static_cast<uint64_t>(reinterpret_cast<uintptr_t>(n))) * kPrime;
    }
    return h;
}

Affine PoseFrame(const Node& n) {
    return Affine::TRS(n.Position().xy(), n.Rotation(), {1, 1});
}

float NearestAngle(float target, float current) {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    if (!std::isfinite(target)) return current;
    // Rounds the gap to whole turns: target 0.1 and current 6.4 differ by about one turn, giving
    // roughly 6.38.
    return target + kTurn * std::round((current - target) / kTurn);
}

bool Near(const Affine& a, const Affine& b, float eps) {
    return std::fabs(a.a - b.a) <= eps && std::fabs(a.b - b.b) <= eps && std::fabs(a.c - b.c) <= eps &&
           std::fabs(a.d - b.d) <= eps && std::fabs(a.tx - b.tx) <= eps && std::fabs(a.ty - b.ty) <= eps;
}

Vec2 LocalDirection(const Node& n, Vec2 localDir) {
    const Affine m = n.LocalToWorld();
    Vec2 ax{m.a, m.b}, ay{m.c, m.d};
    // Normalizing drops the scale but keeps the sign, so a mirrored node still mirrors the
    // direction.
    ax = ax.Normalized();
    ay = ay.Normalized();
    return ax * localDir.x + ay * localDir.y;
}

int Depth(const Node* n) {
    int d = 0;
    for (const Node* p = n ? n->Parent() : nullptr; p; p = p->Parent()) ++d;
    return d;
}

}  // namespace engine::physics_detail
