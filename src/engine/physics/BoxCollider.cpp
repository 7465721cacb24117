#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/physics/Shapes.h"

namespace engine {

void BoxCollider::BuildShapes(const Affine& toBody, physics_detail::ShapeSet& out) const {
    const float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    std::vector<Vec2> corners;
    for (Vec2 c : {Vec2{-hx, -hy}, Vec2{hx, -hy}, Vec2{hx, hy}, Vec2{-hx, hy}})
        corners.push_back(toBody.Apply(offset + c));
    physics_detail::AddPolygon(out, std::move(corners));
}

}  // namespace engine
