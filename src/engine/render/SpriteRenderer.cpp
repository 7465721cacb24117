#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// One row of tiles: a sprite between two heights of the rect, showing rows v0..v1 of its picture.
struct Row {
    const Sprite* sprite;
    Vec2 tile;  // world size of one tile
    float y0, y1, v0, v1;
};

// Tiles along a length, rounding away the float noise of an exact fit; at least one. Callers check the
// total against kMaxTiles before converting.
double Count(float length, float tile) {
    return std::max(1.0, std::ceil(static_cast<double>(length) / tile - 1e-4));
}

}  // namespace

Rect SpriteRenderer::LocalRect() const {
    const Vec2 s = size.x > 0 && size.y > 0 ? size : sprite.WorldSize();
    const Vec2 p = sprite.Pivot();
    return {-p.x * s.x, -p.y * s.y, s.x, s.y};
}

Rect SpriteRenderer::WorldBounds() const {
    const Rect r = LocalRect();
    const Affine m = node() ? node()->LocalToWorld() : Affine{};
    const Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x + r.w, r.y + r.h}),
                       m.Apply({r.x, r.y + r.h})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::DrawWorld(const RenderContext& ctx) {
    if (!sprite) return;
    const Rect r = LocalRect();
    if (r.w <= 0 || r.h <= 0) return;
    const Affine m = ctx.worldToScreen * node()->LocalToWorld();
    if (drawMode == SpriteDrawMode::Tiled && DrawTiled(ctx, r, m)) return;
    const Vec2 pos[4] = {m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h}),
                         m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y})};
    const float u0 = flipX ? 1.0f : 0.0f, u1 = 1 - u0, v0 = flipY ? 1.0f : 0.0f, v1 = 1 - v0;
    const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    const Vec2 drawn{std::hypot(m.a, m.b) * r.w, std::hypot(m.c, m.d) * r.h};
    if (SDL_Texture* tex = ctx.renderer.SpriteTexture(sprite, drawn)) ctx.renderer.Quad(tex, pos, uv, color);
}

bool SpriteRenderer::DrawTiled(const RenderContext& ctx, const Rect& r, const Affine& m) {
    const Vec2 tile = sprite.WorldSize();
    if (!(tile.x > 0 && tile.y > 0)) return true;  // unreadable: nothing to repeat
    const float top = r.y + r.h;
    const Vec2 fillTile = fillSprite.WorldSize();
    const bool filled = fillSprite && fillTile.x > 0 && fillTile.y > 0;
    const float firstH = filled ? std::min(tile.y, r.h) : 0;
    const float rest = r.h - firstH;
    const bool fillRows = filled && rest > fillTile.y * 1e-4f;
    const double tiles =
        filled ? Count(r.w, tile.x) + (fillRows ? Count(rest, fillTile.y) * Count(r.w, fillTile.x) : 0)
               : Count(r.h, tile.y) * Count(r.w, tile.x);
    if (tiles > kMaxTiles) {
        if (!warnedTiles_)
            Log::Line("sprite ", sprite.Path(), ": ", tiles, " tiles are too many to draw; it is stretched");
        warnedTiles_ = true;
        return false;
    }

    std::vector<Row> rows;
    if (filled) {
        rows.push_back({&sprite, tile, top - firstH, top, 0, firstH / tile.y});
        const int n = fillRows ? static_cast<int>(Count(rest, fillTile.y)) : 0;
        for (int i = 0; i < n; ++i) {
            const float y1 = top - firstH - static_cast<float>(i) * fillTile.y;
            const float y0 = std::max(r.y, y1 - fillTile.y);
            rows.push_back({&fillSprite, fillTile, y0, y1, 0, (y1 - y0) / fillTile.y});
        }
    } else {
        const int n = static_cast<int>(Count(r.h, tile.y));
        for (int i = 0; i < n; ++i) {
            const float y0 = r.y + static_cast<float>(i) * tile.y;
            const float y1 = std::min(top, y0 + tile.y);
            rows.push_back({&sprite, tile, y0, y1, 1 - (y1 - y0) / tile.y, 1});
        }
    }

    // Upright, the tiled picture is laid on whole pixels as a fitted sprite is (its corner cut to a whole
    // pixel): scrolled, each tile meets the pixels the same way, and its picture is copied, not mapped anew.
    Affine onPixels = m;
    if (m.b == 0 && m.c == 0) {
        const Vec2 corner = m.Apply({r.x, top});
        onPixels.tx -= corner.x - std::trunc(corner.x);
        onPixels.ty -= corner.y - std::trunc(corner.y);
    }
    // Flipping mirrors the whole tiled picture in place.
    auto place = [&](float x, float y) {
        if (flipX) x = 2 * r.x + r.w - x;
        if (flipY) y = 2 * r.y + r.h - y;
        return onPixels.Apply({x, y});
    };
    const float pxX = std::hypot(m.a, m.b), pxY = std::hypot(m.c, m.d);
    std::vector<Vertex> v;
    for (size_t i = 0; i < rows.size();) {
        // One batch per run of rows of the same sprite.
        const Sprite* s = rows[i].sprite;
        v.clear();
        const Vec2 drawn{pxX * rows[i].tile.x, pxY * rows[i].tile.y};
        // Half a texel in from the picture's edges: a rasterised tile's outermost pixels are part
        // transparent, and sampled at the very edge they show a faint seam between two tiles.
        const float du = drawn.x > 1 ? 0.5f / drawn.x : 0, dv = drawn.y > 1 ? 0.5f / drawn.y : 0;
        for (; i < rows.size() && rows[i].sprite == s; ++i) {
            const Row& row = rows[i];
            const int cols = static_cast<int>(Count(r.w, row.tile.x));
            const float v0 = std::max(row.v0, dv), v1 = std::min(row.v1, 1 - dv);
            for (int k = 0; k < cols; ++k) {
                const float x0 = r.x + static_cast<float>(k) * row.tile.x;
                const float x1 = std::min(r.x + r.w, x0 + row.tile.x);
                const float u1 = std::min((x1 - x0) / row.tile.x, 1 - du);
                v.push_back({place(x0, row.y1), {du, v0}, color});
                v.push_back({place(x1, row.y1), {u1, v0}, color});
                v.push_back({place(x1, row.y0), {u1, v1}, color});
                v.push_back({place(x0, row.y0), {du, v1}, color});
            }
        }
        if (SDL_Texture* tex = ctx.renderer.SpriteTexture(*s, drawn)) ctx.renderer.Quads(tex, v);
    }
    return true;
}

}  // namespace engine
