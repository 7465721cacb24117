#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A circle; under a stretched node it takes the larger of the two scales.
class CircleCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    void BuildShapes(const Affine& toBody, physics_detail::ShapeSet& out) const override;
    void AppendSignature(std::vector<float>& sig) const override { sig.push_back(radius); }
    const char* KindName() const override { return "CircleCollider"; }
};

}  // namespace engine
