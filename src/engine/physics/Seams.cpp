#include "engine/physics/Seams.h"

#include <box2d/box2d.h>

namespace engine::physics_detail {

namespace {

// How far below the touched point the surface may lie and still count as the surface the mover slides on.
constexpr float kSurface = 0.02f;
// Contacts whose normal leans further than this towards "down" are floors or ceilings, never seams.
constexpr float kSideways = 0.5f;

bool Still(const b2Body* b) {
    return b->GetType() != b2_dynamicBody;
}

// A solid still piece other than `piece` and not on `mover`'s body holds the point.
bool NeighbourAt(b2World& world, const b2Fixture& piece, const b2Body& mover, b2Vec2 p) {
    struct Query : b2QueryCallback {
        const b2Fixture* piece;
        const b2Body* mover;
        b2Vec2 p;
        bool found = false;
        bool ReportFixture(b2Fixture* f) override {
            if (f == piece || f->GetBody() == mover || f->IsSensor() || !Still(f->GetBody())) return true;
            found = f->TestPoint(p);
            return !found;
        }
    } q;
    q.piece = &piece;
    q.mover = &mover;
    q.p = p;
    b2AABB box;
    box.lowerBound = p - b2Vec2(0.001f, 0.001f);
    box.upperBound = p + b2Vec2(0.001f, 0.001f);
    world.QueryAABB(&q, box);
    return q.found;
}

}  // namespace

bool OnInnerSeam(b2Contact& contact) {
    b2Fixture* fa = contact.GetFixtureA();
    b2Fixture* fb = contact.GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return false;
    const bool aStill = Still(fa->GetBody()), bStill = Still(fb->GetBody());
    if (aStill == bStill) return false;
    b2Fixture& piece = aStill ? *fa : *fb;
    b2Body& mover = *(aStill ? fb : fa)->GetBody();
    if (piece.GetType() != b2Shape::e_polygon) return false;
    const int32 count = contact.GetManifold()->pointCount;
    if (count == 0) return false;

    b2World& world = *mover.GetWorld();
    b2Vec2 down = mover.GetGravityScale() * world.GetGravity();
    if (down.Normalize() < b2_epsilon) return false;
    b2WorldManifold wm;
    contact.GetWorldManifold(&wm);
    // Box2D's normal points from A to B; this one from the piece to the mover.
    const b2Vec2 out = aStill ? wm.normal : -wm.normal;
    if (b2Abs(b2Dot(out, down)) > kSideways) return false;

    // The manifold's points lie between the two skins: up to both radii off the side face, and up to both
    // radii above the piece's top when the mover rests on the neighbour.
    const float skins = fa->GetShape()->m_radius + fb->GetShape()->m_radius;
    const float across = skins + 0.01f;
    for (int32 i = 0; i < count; ++i) {
        const b2Vec2 p = wm.points[i];
        if (piece.TestPoint(p - across * out - kSurface * down)) return false;  // well below the top: a wall
        if (!NeighbourAt(world, piece, mover, p + across * out + (skins + kSurface) * down)) return false;
    }
    return true;
}

}  // namespace engine::physics_detail
