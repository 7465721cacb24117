#pragma once

// Building Box2D shapes that Box2D accepts. Box2D aborts on degenerate polygons, so every shape is
// checked here first. Not for use outside src/engine/physics/.

#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Math.h"

namespace engine::physics_detail {

struct ShapeSet {
    std::vector<b2PolygonShape> polygons;
    std::vector<b2CircleShape> circles;
    bool Empty() const { return polygons.empty() && circles.empty(); }
};

// A simple polygon (either winding, convex or not) in body space. Convex ones of up to 8 corners give
// one shape, others are cut into triangles. False when nothing usable is left (too small or too thin).
bool AddPolygon(ShapeSet& out, std::vector<Vec2> points);

// A circle in body space. False when the radius is too small to collide.
bool AddCircle(ShapeSet& out, Vec2 centre, float radius);

// Convex hull, counter-clockwise, after merging points closer than Box2D's own welding distance.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);

// Triangles of a simple polygon given counter-clockwise (ear clipping). Empty if it can't be cut.
std::vector<std::vector<Vec2>> Triangulate(const std::vector<Vec2>& ccw);

}  // namespace engine::physics_detail
