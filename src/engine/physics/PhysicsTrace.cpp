/*
 * Feeds body states byte by byte, lowest byte first, into a running FNV-1a hash, so the order of
 * bodies and steps counts too.
 */
#include "engine/physics/PhysicsTrace.h"

#include <bit>

#include "engine/core/Node.h"
#include "engine/physics/Body.h"

namespace engine {

void PhysicsTrace::Mix(uint64_t v) {
    for (int i = 0; i < 8; ++i) {
        hash_ ^= (v >> (8 * i)) & 0xff;
        hash_ *= 0x100000001b3ull;  // FNV-1a's prime
    }
}

void PhysicsTrace::Fold(const Body& body) {
    const Vec3 p = body.node()->Position();
    const Vec2 v = body.Velocity();
    for (float f : {p.x, p.y, body.node()->Rotation(), v.x, v.y}) Mix(std::bit_cast<uint32_t>(f));
}

void PhysicsTrace::EndStep(int bodies) {
    // The count marks where one step's bodies end.
    Mix(static_cast<uint64_t>(bodies));
    ++steps_;
}

}  // namespace engine
