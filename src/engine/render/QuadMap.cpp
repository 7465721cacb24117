/*
 * Draws a textured, tinted parallelogram on the CPU into a block of 32-bit pixels. IsParallelogram
 * tells whether a quad qualifies, QuadBounds gives the pixel box it touches, and MapQuad clears a
 * region and fills the part the quad covers. The quad's two edge vectors are inverted once, so the
 * position inside it changes by a constant step per pixel; upright quads take a shorter path with
 * their texel columns worked out beforehand.
 */
#include "engine/render/QuadMap.h"

#include <SDL_endian.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {
namespace {

constexpr float kSlack = 1e-2f;

bool Near(Vec2 a, Vec2 b, float eps) {
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps;
}

// One channel times another, both 0..255, rounded.
inline uint32_t Mul(uint32_t a, uint32_t b) {
    // Divides by 255 using shifts: for 255 * 128, t is 32768, and (32768 + 128) >> 8 gives 128
    // again.
    const uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// The tint as multipliers of the bytes of a pixel in `format`, in memory order.
std::array<uint32_t, 4> ByteTint(uint32_t format, SDL_Color tint) {
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    // 255 leaves a byte unchanged, so a format without 32-bit masks goes untinted, and so does the
    // spare byte of one without alpha.
    std::array<uint32_t, 4> out{255, 255, 255, 255};
    if (!SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &a) || bpp != 32) return out;
    auto at = [](Uint32 mask) {
        int shift = 0;
        while (mask && !(mask & 1u)) mask >>= 1, ++shift;
        const int byte = shift / 8;
        // Shifts count from the lowest byte, which comes first in memory only on little-endian
        // machines: mask 0x00FF0000 is byte 2 there and byte 1 otherwise.
        return SDL_BYTEORDER == SDL_LIL_ENDIAN ? byte : 3 - byte;
    };
    out[at(r)] = tint.r;
    out[at(g)] = tint.g;
    out[at(b)] = tint.b;
    if (a) out[at(a)] = tint.a;
    return out;
}

}  // namespace

bool IsParallelogram(const Vec2 (&pos)[4], const Vec2 (&uv)[4]) {
    // The diagonals of a parallelogram share their midpoint, so opposite corners have equal sums.
    return Near(pos[0] + pos[2], pos[1] + pos[3], kSlack) && Near(uv[0] + uv[2], uv[1] + uv[3], 1e-5f);
}

SDL_Rect QuadBounds(const Vec2 (&pos)[4], const SDL_Rect& bounds) {
    float x0 = pos[0].x, x1 = pos[0].x, y0 = pos[0].y, y1 = pos[0].y;
    for (const Vec2& p : pos) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Rounded outwards to whole pixels: x from 1.2 to 3.5 becomes 1 to 4, a width of 3.
    const SDL_Rect box{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                       static_cast<int>(std::ceil(x1) - std::floor(x0)),
                       static_cast<int>(std::ceil(y1) - std::floor(y0))};
    SDL_Rect cut{};
    if (!SDL_IntersectRect(&box, &bounds, &cut)) return {0, 0, 0, 0};
    return cut;
}

void MapQuad(const Texels& src, const Vec2 (&pos)[4], const Vec2 (&uv)[4], SDL_Color tint,
             const SDL_Rect& region, uint32_t* out) {
    const size_t count = static_cast<size_t>(std::max(region.w, 0)) * std::max(region.h, 0);
    std::memset(out, 0, count * sizeof(uint32_t));
    const Vec2 a = pos[1] - pos[0], d = pos[3] - pos[0];
    const float det = a.x * d.y - a.y * d.x;
    // A determinant near zero means the edges are parallel or have no length; it can't be divided
    // by, so the output stays clear.
    if (count == 0 || src.w <= 0 || src.h <= 0 || std::fabs(det) < 1e-6f) return;
    // (s, t) across and down the quad, 0..1 inside; both change by a constant from pixel to pixel.
    const float sx = d.y / det, sy = -d.x / det, tx = -a.y / det, ty = a.x / det;
    // Texel coordinates as the same kind of sums.
    const float W = static_cast<float>(src.w), H = static_cast<float>(src.h);
    // Corners 0, 1 and 3 fix the whole mapping and corner 2 is never read, which is why the quad
    // must be a parallelogram.
    const Vec2 u0 = uv[0], ua = uv[1] - uv[0], ud = uv[3] - uv[0];
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    const std::array<uint32_t, 4> bytes = ByteTint(src.format, tint);
    auto tinted = [&](uint32_t texel) {
        if (!white) {
            uint8_t* c = reinterpret_cast<uint8_t*>(&texel);
            for (int k = 0; k < 4; ++k) c[k] = static_cast<uint8_t>(Mul(c[k], bytes[k]));
        }
        return texel;
    };
    if (a.y == 0 && d.x == 0 && ua.y == 0 && ud.x == 0) {
        // Upright on the screen and in the texture (a tile, maybe mirrored): the texel column depends on the
        // pixel's column only, its row on the row. A pixel is inside when its centre is between the
        // edges, compared as they stand, so tiles that share an edge share it exactly.
        const float left = std::min(pos[0].x, pos[1].x), right = std::max(pos[0].x, pos[1].x);
        const float top = std::min(pos[0].y, pos[3].y), bottom = std::max(pos[0].y, pos[3].y);
        std::vector<int> column(static_cast<size_t>(region.w), -1);
        for (int col = 0; col < region.w; ++col) {
            const float c = static_cast<float>(region.x + col) + 0.5f;
            // Half-open, so a centre exactly on a shared edge belongs to the right-hand tile
            // alone.
            if (c < left || c >= right) continue;
            // The signed a.x handles mirroring: with pos[0].x = 10 and a.x = -4, a centre at 7.5
            // lies 0.625 of the way to corner 1.
            const float u = u0.x + (c - pos[0].x) / a.x * ua.x;
            column[static_cast<size_t>(col)] = std::clamp(static_cast<int>(u * W), 0, src.w - 1);
        }
        for (int row = 0; row < region.h; ++row) {
            const float c = static_cast<float>(region.y + row) + 0.5f;
            if (c < top || c >= bottom) continue;
            const float v = u0.y + (c - pos[0].y) / d.y * ud.y;
            const uint32_t* texels =
                src.px.data() +
                static_cast<size_t>(std::clamp(static_cast<int>(v * H), 0, src.h - 1)) * src.w;
            uint32_t* o = out + static_cast<size_t>(row) * region.w;
            for (int col = 0; col < region.w; ++col)
                if (const int ix = column[static_cast<size_t>(col)]; ix >= 0) o[col] = tinted(texels[ix]);
        }
        return;
    }
    for (int row = 0; row < region.h; ++row) {
        const float py = static_cast<float>(region.y + row) + 0.5f - pos[0].y;
        const float px = static_cast<float>(region.x) + 0.5f - pos[0].x;
        // Solved afresh at each row's first pixel centre, so rounding errors from the stepping
        // don't carry over from row to row.
        float s = sx * px + sy * py, t = tx * px + ty * py;
        uint32_t* o = out + static_cast<size_t>(row) * region.w;
        for (int col = 0; col < region.w; ++col, s += sx, t += tx) {
            if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
            const float u = u0.x + s * ua.x + t * ud.x, v = u0.y + s * ua.y + t * ud.y;
            const int ix = std::clamp(static_cast<int>(u * W), 0, src.w - 1);
            const int iy = std::clamp(static_cast<int>(v * H), 0, src.h - 1);
            o[col] = tinted(src.px[static_cast<size_t>(iy) * src.w + ix]);
        }
    }
}

}  // namespace engine
