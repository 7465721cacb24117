/*
 * Paints an image as a quad, a strip of a quad or a fan of triangles, depending on its type and
 * fill. Paint settles the rect, the texture and the colour first, then the fill method cuts rect
 * and uv together, so a partial fill uncovers the picture instead of squeezing it. PaintRadial
 * handles the partly filled circle, using RayToEdge to find its outline on the rect.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {

// The point where a ray from the centre at `deg` leaves a rect of half sizes h.
Vec2 RayToEdge(Vec2 c, Vec2 h, float deg) {
    const float a = deg * kDeg2Rad;
    const float cs = std::cos(a), sn = std::sin(a);
    // A ray almost parallel to an axis never reaches that pair of sides; the huge distance lets
    // the other axis win the min below and avoids dividing by zero.
    const float tx = std::fabs(cs) > 1e-6f ? h.x / std::fabs(cs) : 1e30f;
    const float ty = std::fabs(sn) > 1e-6f ? h.y / std::fabs(sn) : 1e30f;
    const float t = std::min(tx, ty);
    return {c.x + cs * t, c.y + sn * t};
}

void PaintRadial(Renderer& r, SDL_Texture* tex, const Affine& m, const Rect& l, int origin, bool clockwise,
                 float amount, Color c) {
    static const float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    const float a0 = kStart[std::clamp(origin, 0, 3)];
    const float sweep = 360 * amount;
    const Vec2 centre{l.x + l.w * 0.5f, l.y + l.h * 0.5f}, half{l.w * 0.5f, l.h * 0.5f};
    auto along = [&](float deg) {  // how far round the sweep an angle is, in [0, 360)
        return Wrap360(clockwise ? a0 - deg : deg - a0);
    };
    auto angleAt = [&](float s) { return clockwise ? a0 - s : a0 + s; };
    std::vector<float> stops{0};
    for (Vec2 corner :
         {Vec2{half.x, half.y}, Vec2{-half.x, half.y}, Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}}) {
        const float s = along(std::atan2(corner.y, corner.x) * kRad2Deg);
        // Only corners strictly inside the sweep become stops, as both ends are added anyway. From
        // the top, clockwise, a quarter of a square has a sweep of 90: the top right corner is at
        // 45 and stays, the top left at 315 and goes.
        if (s > 0 && s < sweep) stops.push_back(s);
    }
    // The fan needs its outline in order round the centre. In the quarter example the stops end up
    // as 0, 45 and 90: top middle, top right corner, right middle.
    std::sort(stops.begin(), stops.end());
    stops.push_back(sweep);
    std::vector<Vec2> pos{m.Apply(centre)}, uv{{0.5f, 0.5f}};
    for (float s : stops) {
        const Vec2 p = RayToEdge(centre, half, angleAt(s));
        pos.push_back(m.Apply(p));
        uv.push_back({(p.x - l.x) / l.w, 1 - (p.y - l.y) / l.h});
    }
    r.Fan(tex, pos, uv, c);
}

}  // namespace

void Image::Paint(Renderer& r, const UiFrame& frame, const Affine& m, Color tint) {
    Rect l = frame.LocalRect();
    if (l.w <= 0 || l.h <= 0) return;
    SDL_Texture* tex = nullptr;
    if (sprite) {
        if (preserveAspect) {
            const Vec2 s = sprite.PixelSize();
            if (s.x > 0 && s.y > 0) {
                // The smaller ratio makes the whole sprite fit: 50x50 in a 200x100 rect gives k =
                // 2, a 100x100 picture moved in by 50 on the left.
                const float k = std::min(l.w / s.x, l.h / s.y);
                const Vec2 fit{s.x * k, s.y * k};
                l = {l.x + (l.w - fit.x) * 0.5f, l.y + (l.h - fit.y) * 0.5f, fit.x, fit.y};
            }
        }
        // The lengths of m's two axes give the size in screen px even when the image is turned.
        tex = r.SpriteTexture(sprite, {std::hypot(m.a, m.b) * l.w, std::hypot(m.c, m.d) * l.h});
        // A null texture would paint a plain colour, which is meant for images without a sprite,
        // so a sprite with no texture draws nothing.
        if (!tex) return;
    }
    const Color c = Modulate(color, tint);
    if (type != ImageType::Filled) {
        PaintRect(r, tex, m, l, {0, 0, 1, 1}, c);
        return;
    }
    const float f = Clamp01(fillAmount);
    if (f <= 0) return;
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            // At a fill of 0.25 a 200 wide rect shows 50 units; from the right they start at l.x +
            // 150 with u running from 0.75 to 1.
            const float w = l.w * f;
            if (fillOrigin == 1)
                PaintRect(r, tex, m, {l.x + l.w - w, l.y, w, l.h}, {1 - f, 0, f, 1}, c);
            else
                PaintRect(r, tex, m, {l.x, l.y, w, l.h}, {0, 0, f, 1}, c);
            break;
        }
        case FillMethod::Vertical: {
            // v is 0 at the top, so filling from the bottom by 0.25 takes v from 0.75 to 1.
            const float h = l.h * f;
            if (fillOrigin == 1)
                PaintRect(r, tex, m, {l.x, l.y + l.h - h, l.w, h}, {0, 0, 1, f}, c);
            else
                PaintRect(r, tex, m, {l.x, l.y, l.w, h}, {0, 1 - f, 1, f}, c);
            break;
        }
        case FillMethod::Radial360:
            if (f >= 1)
                PaintRect(r, tex, m, l, {0, 0, 1, 1}, c);
            else
                PaintRadial(r, tex, m, l, fillOrigin, fillClockwise, f, c);
            break;
    }
}

}  // namespace engine
