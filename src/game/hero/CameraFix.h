#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace game {

// Keeps the 9:16 picture on any screen: bars above and below on a taller screen, left and right on a
// wider one, and the UI scaled to the side that fits.
class CameraFix : public engine::Behaviour {
public:
    // The viewport for a screen of this size: {x, y, w, h} in 0..1, and the canvas match (0 width, 1 height,
    // -1 leave it).
    static engine::Rect ViewportFor(engine::Vec2 screen, float& match);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Fix();
    engine::Vec2 fixedFor_{0, 0};
};

}  // namespace game
