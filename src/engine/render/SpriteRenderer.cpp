#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"

namespace engine {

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
    const Vec2 pos[4] = {m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h}),
                         m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y})};
    const float u0 = flipX ? 1.0f : 0.0f, u1 = 1 - u0, v0 = flipY ? 1.0f : 0.0f, v1 = 1 - v0;
    const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    const Vec2 drawn{std::hypot(m.a, m.b) * r.w, std::hypot(m.c, m.d) * r.h};
    if (SDL_Texture* tex = ctx.renderer.SpriteTexture(sprite, drawn)) ctx.renderer.Quad(tex, pos, uv, color);
}

}  // namespace engine
