#pragma once

#include "engine/core/ColorTarget.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

// Draws a sprite at its node, tinted by `color`. Disable it to hide the sprite.
class SpriteRenderer : public Component, public ColorTarget, public WorldDrawable {
public:
    Sprite sprite;
    Color color;
    bool flipX = false, flipY = false;
    int sortingOrder = 0;
    // Drawn size in world units before the node's scale; (0, 0): the sprite's own size.
    Vec2 size{0, 0};

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    // The drawn rectangle in the node's own units, the sprite's pivot at the origin.
    Rect LocalRect() const;
    // Axis-aligned world bounds of the drawn rectangle.
    Rect WorldBounds() const;

    int SortingOrder() const override { return sortingOrder; }
    void DrawWorld(const RenderContext& ctx) override;
};

}  // namespace engine
