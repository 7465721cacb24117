#pragma once

#include "engine/core/ColorTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

struct SDL_Texture;

namespace engine {

class Renderer;
struct UiFrame;

// A colour tinted by another, channel by channel.
inline Color Modulate(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Something of the UI drawn in its node's rect: images, raw images, texts. With raycastTarget it
// catches the pointer over its rect.
class Graphic : public Component, public ColorTarget {
public:
    Color color;
    bool raycastTarget = true;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    // Draws into frame's rect; m maps the rect's own units to screen px; tint multiplies the colour.
    virtual void Paint(Renderer& r, const UiFrame& frame, const Affine& m, Color tint) = 0;
};

// A picture stretched over a local rect: pos through m, uv (u0, v0) at the top left to (u1, v1).
void PaintRect(Renderer& r, SDL_Texture* tex, const Affine& m, const Rect& local, Rect uv, Color c);

}  // namespace engine
