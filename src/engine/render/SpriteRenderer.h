#pragma once

#include "engine/core/ColorTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

enum class SpriteDrawMode {
    Simple,  // the sprite stretched over `size`
    Tiled    // `size` filled with copies of the sprite at its own size
};

template <>
struct EnumNames<SpriteDrawMode> {
    static constexpr std::pair<const char*, SpriteDrawMode> values[] = {{"simple", SpriteDrawMode::Simple},
                                                                        {"tiled", SpriteDrawMode::Tiled}};
};

// Draws a sprite at its node, tinted by `color`. Disable it to hide the sprite.
//
// Tiled: copies of the sprite at its natural size fill the rect from its left edge and its bottom; the
// last ones are cut short, not squeezed. With a fillSprite the sprite makes only the top row (grass) and
// fillSprite tiles the rest downwards from under it (dirt), the lowest row cut short.
class SpriteRenderer : public Component, public ColorTarget, public WorldDrawable {
public:
    // More tiles than this are drawn stretched instead, with one log line.
    static constexpr int kMaxTiles = 4096;

    Sprite sprite;
    Color color;
    bool flipX = false, flipY = false;
    int sortingOrder = 0;
    // Drawn size in world units before the node's scale; (0, 0): the sprite's own size.
    Vec2 size{0, 0};
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Sprite fillSprite;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    // The drawn rectangle in the node's own units, the sprite's pivot at the origin.
    Rect LocalRect() const;
    // Axis-aligned world bounds of the drawn rectangle.
    Rect WorldBounds() const;

    int SortingOrder() const override { return sortingOrder; }
    void DrawWorld(const RenderContext& ctx) override;

private:
    // False when there would be too many tiles.
    bool DrawTiled(const RenderContext& ctx, const Rect& r, const Affine& m);
    bool warnedTiles_ = false;
};

}  // namespace engine
