#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A simple polygon (no crossing edges) in the node's local space, either winding; concave ones are cut
// into convex pieces.
class PolygonCollider : public Collider {
public:
    std::vector<Vec2> points;

protected:
    void BuildShapes(const Affine& toBody, physics_detail::ShapeSet& out) const override;
    void AppendSignature(std::vector<float>& sig) const override;
    const char* KindName() const override { return "PolygonCollider"; }
};

}  // namespace engine
