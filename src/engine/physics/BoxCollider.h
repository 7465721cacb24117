#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};
    // Rounds the corners by this much, keeping the outer size: a rounded box slides over the seam where
    // two level pieces meet instead of catching on it.
    float edgeRadius = 0;

protected:
    void BuildShapes(const Affine& toBody, physics_detail::ShapeSet& out) const override;
    void AppendSignature(std::vector<float>& sig) const override {
        sig.insert(sig.end(), {size.x, size.y, edgeRadius});
    }
    const char* KindName() const override { return "BoxCollider"; }
};

}  // namespace engine
