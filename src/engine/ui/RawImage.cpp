/*
 * Paints a render texture or a sprite over the node's rect, cut to uvRect and tinted.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/ui/UiLayout.h"

namespace engine {

std::shared_ptr<RenderTexture> RawImage::Shown() const {
    if (texture) return texture;
    if (RenderTarget* t = target.Get()) return t->Texture();
    return nullptr;
}

void RawImage::Paint(Renderer& r, const UiFrame& frame, const Affine& m, Color tint) {
    const Rect l = frame.LocalRect();
    if (l.w <= 0 || l.h <= 0) return;
    SDL_Texture* tex = nullptr;
    // A target that has no texture yet falls through to the sprite.
    if (auto shown = Shown())
        tex = r.Texture(shown);
    else if (sprite)
        tex = r.SpriteTexture(sprite, {std::hypot(m.a, m.b) * l.w, std::hypot(m.c, m.d) * l.h});
    // Nothing is drawn without a picture, unlike Image, which then fills its rect with colour.
    if (!tex) return;
    // uvRect counts up from the bottom; texture rows count down from the top.
    const Rect uv{uvRect.x, 1 - uvRect.y - uvRect.h, uvRect.w, uvRect.h};
    // The upper half, an uvRect of {0, 0.5, 1, 0.5}, arrives here with v from 0 to 0.5.
    PaintRect(r, tex, m, l, uv, Modulate(color, tint));
}

}  // namespace engine
