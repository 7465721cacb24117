/*
 * Draws a string as one image, rasterised for its size on the screen and placed in the node's rect
 * by the alignment.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/ui/UiLayout.h"

namespace engine {

void Text::Paint(Renderer& r, const UiFrame& frame, const Affine& m, Color tint) {
    if (text.empty() || fontSize <= 0) return;
    const Rect l = frame.LocalRect();
    const float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    if (sx <= 0 || sy <= 0) return;
    const int px = static_cast<int>(std::lround(static_cast<float>(fontSize) * sy));
    const int wrapPx = wrap ? static_cast<int>(std::floor(l.w * sx)) : 0;
    if (wrap && wrapPx <= 0) return;
    const TextImage* img = r.Fonts().Get(text, px, wrapPx, AnchorAlign(alignment), lineSpacing, r.FrameNo());
    if (!img) return;
    // The image is measured in pixels while m scales local units, so its size is divided back:
    // font size 14 at scale 2 is rasterised at 28 px, yet still takes up 14 units' worth of
    // height.
    const float w = static_cast<float>(img->width) / sx, h = static_cast<float>(img->height) / sy;
    const float x0 = wrap ? l.x : l.x + (l.w - w) * AnchorX(alignment);
    const float top = l.y + l.h - (l.h - h) * AnchorY(alignment);
    PaintRect(r, img->tex, m, {x0, top - h, w, h}, {0, 0, 1, 1}, Modulate(color, tint));
}

}  // namespace engine
