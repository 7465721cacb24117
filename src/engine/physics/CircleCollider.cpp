/*
 * Maps a circle's offset and radius into its body's frame as one circle shape.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Shapes.h"

namespace engine {

void CircleCollider::BuildShapes(const Affine& toBody, physics_detail::ShapeSet& out) const {
    // Lengths of the mapped axes, which rotation and mirroring leave alone: radius 0.5 under
    // scales 2 and 3 becomes 1.5.
    const float sx = std::hypot(toBody.a, toBody.b), sy = std::hypot(toBody.c, toBody.d);
    physics_detail::AddCircle(out, toBody.Apply(offset), std::fabs(radius) * std::max(sx, sy));
}

}  // namespace engine
