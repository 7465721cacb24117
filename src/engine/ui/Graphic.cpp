/*
 * Turns a local rect into one textured quad for the Renderer.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Renderer.h"

namespace engine {

void PaintRect(Renderer& r, SDL_Texture* tex, const Affine& m, const Rect& l, Rect uv, Color c) {
    // Corners run top left, top right, bottom right, bottom left; local y grows upward and v
    // downward, so l.y + l.h pairs with uv.y.
    const Vec2 pos[4] = {m.Apply({l.x, l.y + l.h}), m.Apply({l.x + l.w, l.y + l.h}),
                         m.Apply({l.x + l.w, l.y}), m.Apply({l.x, l.y})};
    const Vec2 t[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    r.Quad(tex, pos, t, c);
}

}  // namespace engine
