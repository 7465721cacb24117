/*
 * Draws a string as one textured quad: it works out how many screen pixels an em covers, asks the
 * renderer's fonts for an image at that size, then scales the image back to node units and lets
 * the node's transform place it.
 */
#include "engine/render/WorldText.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"

namespace engine {

void WorldText::DrawWorld(const RenderContext& ctx) {
    const float em = EmSize();
    // The negated test also turns away a NaN size.
    if (text.empty() || !(em > 0)) return;
    const Affine m = ctx.worldToScreen * node()->LocalToWorld();
    const float pxPerUnit = std::hypot(m.c, m.d);
    const int px = static_cast<int>(std::lround(em * pxPerUnit));
    const TextImage* img =
        ctx.renderer.Fonts().Get(text, px, 0, alignment, lineSpacing, ctx.renderer.FrameNo());
    if (!img) return;
    // Back to the node's units: the picture was made at px pixels per em.
    const float k = em / static_cast<float>(px);
    const float w = static_cast<float>(img->width) * k, h = static_cast<float>(img->height) * k;
    // With AnchorX at 0.5, x0 is -w / 2, which centres the text on the node.
    const float x0 = -AnchorX(anchor) * w, y1 = AnchorY(anchor) * h, y0 = y1 - h;
    const Vec2 pos[4] = {m.Apply({x0, y1}), m.Apply({x0 + w, y1}), m.Apply({x0 + w, y0}), m.Apply({x0, y0})};
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    ctx.renderer.Quad(img->tex, pos, uv, color);
}

}  // namespace engine
