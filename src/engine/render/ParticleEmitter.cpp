/*
 * Turns the live particles into one list of quads sharing one texture and hands it to the renderer
 * in a single call. Shape and pivot are worked out once, the texture is requested at the largest
 * particle's size on screen, and each visible particle adds four world-space corners moved to the
 * screen.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

void ParticleEmitter::DrawWorld(const RenderContext& ctx) {
    const auto& ps = Particles();
    if (ps.empty()) return;
    // Width and height of a particle per unit of its size, and where it hangs from.
    Vec2 shape{1, 1}, pivot{0.5f, 0.5f};
    if (sprite) {
        const Vec2 s = sprite.PixelSize();
        if (!(s.x > 0 && s.y > 0)) return;
        // Size means width: a 200x100 sprite has shape 1 by 0.5, so size 2 draws 2 by 1.
        shape = {1, s.y / s.x};
        pivot = sprite.Pivot();
    }
    float largest = 0;
    for (const Particle& p : ps) largest = std::max(largest, p.size);
    if (!(largest > 0)) return;
    const Vec2 drawn = shape * (largest * ctx.pixelsPerUnit);
    SDL_Texture* tex = sprite ? ctx.renderer.SpriteTexture(sprite, drawn) : ctx.renderer.SoftDot();
    if (sprite && !tex) return;

    const Affine& m = ctx.worldToScreen;
    std::vector<Vertex> v;
    v.reserve(ps.size() * 4);
    for (const Particle& p : ps) {
        if (!(p.size > 0) || p.color.a <= 0) continue;
        const float w = shape.x * p.size, h = shape.y * p.size;
        const float x0 = p.position.x - pivot.x * w, y0 = p.position.y - pivot.y * h;
        // World y grows upwards but texture rows run down, so the edge at y0 + h takes v = 0.
        v.push_back({m.Apply({x0, y0 + h}), {0, 0}, p.color});
        v.push_back({m.Apply({x0 + w, y0 + h}), {1, 0}, p.color});
        v.push_back({m.Apply({x0 + w, y0}), {1, 1}, p.color});
        v.push_back({m.Apply({x0, y0}), {0, 1}, p.color});
    }
    ctx.renderer.Quads(tex, v);
}

}  // namespace engine
