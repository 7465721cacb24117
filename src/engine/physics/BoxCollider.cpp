#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Shapes.h"

namespace engine {

void BoxCollider::BuildShapes(const Affine& toBody, physics_detail::ShapeSet& out) const {
    float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    // The round skin sits around a box that much smaller; a radius past half the box is cut back.
    const float r = std::clamp(edgeRadius, 0.0f, 0.45f * std::min(hx, hy) * 2);
    hx -= r;
    hy -= r;
    std::vector<Vec2> corners;
    for (Vec2 c : {Vec2{-hx, -hy}, Vec2{hx, -hy}, Vec2{hx, hy}, Vec2{-hx, hy}})
        corners.push_back(toBody.Apply(offset + c));
    const size_t before = out.polygons.size();
    physics_detail::AddPolygon(out, std::move(corners));
    if (r > 0) {
        const float scale = std::sqrt(std::fabs(toBody.a * toBody.d - toBody.b * toBody.c));
        for (size_t i = before; i < out.polygons.size(); ++i) out.polygons[i].m_radius = r * scale;
    }
}

}  // namespace engine
