#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Scene;

// An orthographic camera looking down -Z at the world from its node's position.
class Camera : public Component {
public:
    // Half the height of the view, in world units.
    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    // The part of the screen it draws, in fractions: x, y from the lower left, width, height.
    Rect viewport{0, 0, 1, 1};

    // The live camera on the node named "Main Camera", else the one tagged "MainCamera", else the
    // first live camera; null without any.
    static Camera* Main(const Scene& scene);

    // The viewport in px (origin top left) on a screen of this size.
    Rect PixelRect(Vec2 screen) const;
    Affine WorldToScreenMatrix(Vec2 screen) const;
    float PixelsPerUnit(Vec2 screen) const;
    // Screen px (origin top left) and world units, on the given screen or the engine's.
    Vec2 ScreenToWorld(Vec2 px, Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world, Vec2 screen) const;
    Vec2 ScreenToWorld(Vec2 px) const;
    Vec2 WorldToScreen(Vec2 world) const;
    // The engine's screen size (540x960 when there is none).
    Vec2 ScreenSize() const;
};

}  // namespace engine
