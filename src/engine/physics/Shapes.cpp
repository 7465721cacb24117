/*
 * Turns corner lists and circles into Box2D shapes and refuses the ones Box2D would abort on.
 * AddPolygon welds close corners, makes the winding counter-clockwise, then hands a convex outline
 * to AddConvex whole or cuts it with Triangulate first. AddConvex takes the hull, checks its area
 * and appends to the caller's ShapeSet. The convexity, hull and ear tests rest on the sign of
 * Cross: positive for a left turn, 0 for corners in line.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {
namespace {

// Box2D welds polygon corners closer than half its linear slop; a hull of fewer than three corners, or
// one with next to no area, makes it abort.
constexpr float kWeld = 0.5f * b2_linearSlop;
constexpr float kMinArea = b2_linearSlop * b2_linearSlop;

float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Keeps the first of each group of close points and the order of the rest, so the result is still
// an outline. Points with a NaN or infinite coordinate are dropped.
std::vector<Vec2> Welded(const std::vector<Vec2>& points) {
    std::vector<Vec2> out;
    for (Vec2 p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        bool dup = false;
        for (Vec2 q : out)
            if ((p - q).Length() < kWeld) {
                dup = true;
                break;
            }
        if (!dup) out.push_back(p);
    }
    return out;
}

// Corners in line give 0 and pass; the hull in AddConvex drops them later.
bool IsConvex(const std::vector<Vec2>& ccw) {
    const size_t n = ccw.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) < 0) return false;
    return true;
}

bool AddConvex(ShapeSet& out, const std::vector<Vec2>& points) {
    std::vector<Vec2> hull = ConvexHull(points);
    if (hull.size() < 3 || SignedArea(hull) < kMinArea) return false;
    if (hull.size() > static_cast<size_t>(b2_maxPolygonVertices)) {
        // A fan from the first corner keeps every piece convex.
        bool any = false;
        // A hull of 10 corners gives 8 triangles. Slivers among them are skipped, and one usable
        // triangle is enough for true.
        for (size_t i = 1; i + 1 < hull.size(); ++i) any |= AddConvex(out, {hull[0], hull[i], hull[i + 1]});
        return any;
    }
    b2Vec2 v[b2_maxPolygonVertices];
    for (size_t i = 0; i < hull.size(); ++i) v[i] = {hull[i].x, hull[i].y};
    b2PolygonShape shape;
    shape.Set(v, static_cast<int32>(hull.size()));
    out.polygons.push_back(shape);
    return true;
}

}  // namespace

std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    points = Welded(points);
    if (points.size() < 3) return points;
    std::sort(points.begin(), points.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Andrew's monotone chain; collinear points are dropped, as Box2D does.
    std::vector<Vec2> hull(points.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The way back makes the upper chain; t stops it from popping the finished lower one. It ends
    // by pushing the first point again, hence the k - 1 below.
    for (size_t i = points.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    hull.resize(k > 0 ? k - 1 : 0);
    return hull;
}

std::vector<std::vector<Vec2>> Triangulate(const std::vector<Vec2>& ccw) {
    std::vector<std::vector<Vec2>> tris;
    std::vector<size_t> idx(ccw.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    auto inside = [](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
        return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
    };
    size_t guard = 0;
    // Each pass clips one corner or returns, so an outline of 6 corners ends as 4 triangles.
    while (idx.size() > 3 && guard++ < ccw.size() * ccw.size()) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            const size_t ip = idx[(i + idx.size() - 1) % idx.size()], ic = idx[i],
                         in = idx[(i + 1) % idx.size()];
            const Vec2 a = ccw[ip], b = ccw[ic], c = ccw[in];
            if (Cross(a, b, c) <= 0) continue;  // reflex corner
            bool empty = true;
            for (size_t j : idx)
                if (j != ip && j != ic && j != in && inside(ccw[j], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            tris.push_back({a, b, c});
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) return {};  // self-intersecting
    }
    if (idx.size() == 3) tris.push_back({ccw[idx[0]], ccw[idx[1]], ccw[idx[2]]});
    return tris;
}

bool AddPolygon(ShapeSet& out, std::vector<Vec2> points) {
    points = Welded(points);
    if (points.size() < 3) return false;
    // The convexity test and the ear clipping expect counter-clockwise corners; (0,0), (0,1),
    // (1,0) has area -0.5 and is turned round.
    if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());
    if (IsConvex(points)) return AddConvex(out, points);
    bool any = false;
    for (const auto& t : Triangulate(points)) any |= AddConvex(out, t);
    return any;
}

bool AddCircle(ShapeSet& out, Vec2 centre, float radius) {
    // Written as a negated >= so that a NaN radius is refused too.
    if (!(radius >= b2_linearSlop) || !std::isfinite(radius) || !std::isfinite(centre.x) ||
        !std::isfinite(centre.y))
        return false;
    b2CircleShape c;
    c.m_p = {centre.x, centre.y};
    c.m_radius = radius;
    out.circles.push_back(c);
    return true;
}

}  // namespace engine::physics_detail
