/*
 * Picks a scene's camera and converts between world units and screen pixels. The conversions go
 * through WorldToScreenMatrix, built from PixelRect and PixelsPerUnit; the inverse direction
 * inverts that same matrix, so the two agree. Overloads without a screen size use the engine's.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"

namespace engine {

Camera* Camera::Main(const Scene& scene) {
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    for (Camera* c : scene.LiveComponents<Camera>()) {
        if (c->node()->name == "Main Camera") return c;
        if (!tagged && c->node()->tag == "MainCamera") tagged = c;
        if (!first) first = c;
    }
    return tagged ? tagged : first;
}

Rect Camera::PixelRect(Vec2 screen) const {
    // Clamps the edges, not the width: x -0.5 with w 1 leaves 0 to 0.5, half the screen.
    const float x0 = std::clamp(viewport.x, 0.0f, 1.0f), x1 = std::clamp(viewport.x + viewport.w, 0.0f, 1.0f);
    const float y0 = std::clamp(viewport.y, 0.0f, 1.0f), y1 = std::clamp(viewport.y + viewport.h, 0.0f, 1.0f);
    // The viewport counts up from the bottom; pixels count down from the top.
    return {x0 * screen.x, (1 - y1) * screen.y, std::max(0.0f, x1 - x0) * screen.x,
            std::max(0.0f, y1 - y0) * screen.y};
}

float Camera::PixelsPerUnit(Vec2 screen) const {
    const Rect r = PixelRect(screen);
    // The height fixes the scale: 960 px at size 5 gives 96 px a unit. A size of zero or less
    // gives 0 instead of dividing by it.
    return orthographicSize > 0 ? r.h / (2 * orthographicSize) : 0;
}

Affine Camera::WorldToScreenMatrix(Vec2 screen) const {
    const Rect r = PixelRect(screen);
    const float k = PixelsPerUnit(screen);
    const Vec2 c = node() ? node()->Position().xy() : Vec2{};
    // Puts the node's position at the viewport's centre; -k flips y, as world y goes up.
    return {k, 0, 0, -k, r.x + r.w * 0.5f - c.x * k, r.y + r.h * 0.5f + c.y * k};
}

Vec2 Camera::ScreenToWorld(Vec2 px, Vec2 screen) const {
    return WorldToScreenMatrix(screen).Inverse().Apply(px);
}
Vec2 Camera::WorldToScreen(Vec2 world, Vec2 screen) const {
    return WorldToScreenMatrix(screen).Apply(world);
}
Vec2 Camera::ScreenToWorld(Vec2 px) const {
    return ScreenToWorld(px, ScreenSize());
}
Vec2 Camera::WorldToScreen(Vec2 world) const {
    return WorldToScreen(world, ScreenSize());
}

Vec2 Camera::ScreenSize() const {
    const Scene* s = scene();
    return Screen::SizeOf(s ? s->GetEngine() : nullptr);
}

}  // namespace engine
