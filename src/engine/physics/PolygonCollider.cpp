/*
 * Feeds the polygon's corners, shifted by the offset and carried into body space, to AddPolygon as
 * Box2D shapes.
 */
#include "engine/physics/PolygonCollider.h"

#include "engine/physics/Shapes.h"

namespace engine {

void PolygonCollider::BuildShapes(const Affine& toBody, physics_detail::ShapeSet& out) const {
    std::vector<Vec2> pts;
    pts.reserve(points.size());
    for (Vec2 p : points) pts.push_back(toBody.Apply(offset + p));
    physics_detail::AddPolygon(out, std::move(pts));
}

void PolygonCollider::AppendSignature(std::vector<float>& sig) const {
    // The count marks where the corners end in the flat list.
    sig.push_back(static_cast<float>(points.size()));
    for (Vec2 p : points) sig.insert(sig.end(), {p.x, p.y});
}

}  // namespace engine
