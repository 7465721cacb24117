#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/FitCache.h"
#include "engine/render/QuadMap.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureFit.h"

// The software renderer's quick ways to draw a quad. SDL's own triangle filler costs a few hundred
// instructions a pixel, so nothing large goes through it where one of these can take it.
namespace engine {
namespace {

// The rectangle of a quad that shows a whole texture upright and not mirrored (corners top-left,
// top-right, bottom-right, bottom-left).
std::optional<SDL_FRect> UprightWhole(const Vec2 (&pos)[4], const Vec2 (&uv)[4]) {
    constexpr float kEps = 1e-3f;
    auto same = [](float a, float b) { return std::fabs(a - b) <= kEps; };
    if (!same(pos[0].y, pos[1].y) || !same(pos[2].y, pos[3].y) || !same(pos[0].x, pos[3].x) ||
        !same(pos[1].x, pos[2].x) || !(pos[1].x > pos[0].x) || !(pos[3].y > pos[0].y))
        return std::nullopt;
    const Vec2 whole[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i)
        if (uv[i].x != whole[i].x || uv[i].y != whole[i].y) return std::nullopt;
    return SDL_FRect{pos[0].x, pos[0].y, pos[1].x - pos[0].x, pos[3].y - pos[0].y};
}

}  // namespace

bool Renderer::DrawMapped(SDL_Texture* tex, const Vec2 (&pos)[4], const Vec2 (&uv)[4], Color c) {
    if (clippedOut_ || c.a <= 0) return true;
    if (!IsParallelogram(pos, uv)) return false;
    const Texels* texels = fits_->Pixels(tex, frame_);
    if (!texels) return false;
    const Vec2 out = OutputSize();
    SDL_Rect seen{0, 0, static_cast<int>(out.x), static_cast<int>(out.y)};
    SDL_Rect clip{};
    SDL_RenderGetClipRect(sdl_, &clip);
    if (!SDL_RectEmpty(&clip)) SDL_IntersectRect(&seen, &clip, &seen);
    const SDL_Rect region = QuadBounds(pos, seen);
    if (SDL_RectEmpty(&region)) return true;
    if (mapW_ < region.w || mapH_ < region.h || mapFormat_ != texels->format) {
        if (mapTex_) SDL_DestroyTexture(mapTex_);
        mapW_ = std::max(mapW_, region.w);
        mapH_ = std::max(mapH_, region.h);
        mapFormat_ = texels->format;
        mapTex_ = SDL_CreateTexture(sdl_, mapFormat_, SDL_TEXTUREACCESS_STREAMING, mapW_, mapH_);
        if (!mapTex_) {
            mapW_ = mapH_ = 0;
            return false;
        }
        SDL_SetTextureBlendMode(mapTex_, SDL_BLENDMODE_BLEND);
    }
    // The corners in 1/64ths of a pixel from the region's corner: the same quad moved by whole pixels
    // has the same key, and its picture is that of the corners as the key has them.
    FitCache::MapKey key;
    Vec2 at[4];
    const auto onGrid = [](float v) { return std::round(v * 64) / 64; };
    for (int i = 0; i < 4; ++i) {
        key.quad[i * 4] = onGrid(pos[i].x - static_cast<float>(region.x));
        key.quad[i * 4 + 1] = onGrid(pos[i].y - static_cast<float>(region.y));
        key.quad[i * 4 + 2] = uv[i].x;
        key.quad[i * 4 + 3] = uv[i].y;
        at[i] = {static_cast<float>(region.x) + key.quad[i * 4],
                 static_cast<float>(region.y) + key.quad[i * 4 + 1]};
    }
    key.w = region.w;
    key.h = region.h;
    const SDL_Color tint = ToSdl(c);
    key.tint = static_cast<uint32_t>(tint.r) << 24 | static_cast<uint32_t>(tint.g) << 16 |
               static_cast<uint32_t>(tint.b) << 8 | tint.a;
    // A quad drawn the same way frame after frame (a still ground's tiles) is copied from its picture.
    if (const TextureFit* kept = fits_->Mapped(tex, key, frame_)) {
        Clear();
        CopyFit(*kept, region.x, region.y, true);
        return true;
    }
    mapPx_.resize(static_cast<size_t>(region.w) * region.h);
    MapQuad(*texels, at, uv, tint, region, mapPx_.data());
    const bool upright =
        pos[0].y == pos[1].y && pos[1].x == pos[2].x && pos[2].y == pos[3].y && pos[3].x == pos[0].x;
    fits_->KeepMapped(tex, key, mapPx_.data(), texels->format, upright);
    const SDL_Rect part{0, 0, region.w, region.h};
    Clear();
    // The turned picture made on the CPU, then blended in one straight copy.
    SDL_UpdateTexture(mapTex_, &part, mapPx_.data(), region.w * 4);
    SDL_RenderCopy(sdl_, mapTex_, &part, &region);
    return true;
}

bool Renderer::CopyUpright(SDL_Texture* tex, const Vec2 (&pos)[4], const Vec2 (&uv)[4], Color c) {
    if (clippedOut_ || c.a <= 0) return true;
    const std::optional<SDL_FRect> to = UprightWhole(pos, uv);
    if (!to) return false;
    Clear();
    // The software renderer blits a rectangle many times quicker than it fills two triangles with it.
    const SDL_Color s = ToSdl(c);
    SDL_SetTextureColorMod(tex, s.r, s.g, s.b);
    SDL_SetTextureAlphaMod(tex, s.a);
    SDL_RenderCopyF(sdl_, tex, nullptr, &*to);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return true;
}

bool Renderer::FillUpright(const Vec2 (&pos)[4], Color c) {
    if (clippedOut_ || c.a <= 0) return true;
    // The software renderer cuts every corner of a shape to whole pixels and fills the pixels whose centres
    // fall inside: for an upright rectangle, exactly the rectangle between those whole pixels. It gets
    // there triangle by triangle through a picture of its own, many times slower than a fill.
    int xs[4], ys[4];
    for (int i = 0; i < 4; ++i) {
        xs[i] = static_cast<int>(pos[i].x);
        ys[i] = static_cast<int>(pos[i].y);
    }
    const bool across = ys[0] == ys[1] && ys[2] == ys[3] && xs[0] == xs[3] && xs[1] == xs[2];
    const bool down = xs[0] == xs[1] && xs[2] == xs[3] && ys[0] == ys[3] && ys[1] == ys[2];
    if (!across && !down) return false;
    const int x0 = std::min({xs[0], xs[1], xs[2]}), x1 = std::max({xs[0], xs[1], xs[2]});
    const int y0 = std::min({ys[0], ys[1], ys[2]}), y1 = std::max({ys[0], ys[1], ys[2]});
    if (x1 <= x0 || y1 <= y0) return true;
    const SDL_Color s = ToSdl(c);
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    NoteFill(
        {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)},
        s);
    ClearUnlessCovered(
        {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)},
        s.a == 255);
    SDL_SetRenderDrawColor(sdl_, s.r, s.g, s.b, s.a);
    // Blending an opaque colour gives that colour; only a see-through one needs the blend.
    if (s.a == 255) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(sdl_, &r);
    if (s.a == 255) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    return true;
}

bool Renderer::DrawFitted(SDL_Texture* tex, const Vec2 (&pos)[4], const Vec2 (&uv)[4], Color c,
                          const std::optional<SDL_Rect>& flat) {
    if (clippedOut_ || c.a <= 0) return true;
    const std::optional<SDL_FRect> r = UprightWhole(pos, uv);
    if (!r) return false;
    const float x = r->x, y = r->y, w = r->w, h = r->h;
    // The pixels the renderer itself would cover for this rectangle: it truncates each figure.
    const int px = static_cast<int>(x), py = static_cast<int>(y);
    const int pw = static_cast<int>(w), ph = static_cast<int>(h);
    if (pw <= 0 || ph <= 0) return false;
    const TextureFit* fit = fits_->Get(tex, pw, ph, ToSdl(c), frame_);
    if (!fit) return false;
    Clear();
    // Laid on one colour only (the camera's background, and a see-through picture the size of the screen
    // over it), the copy laid over that colour beforehand is copied as it is: no pixel blended.
    if (flat) {
        SDL_Rect seen{px, py, pw, ph}, clip{};
        SDL_RenderGetClipRect(sdl_, &clip);
        const bool inside = SDL_RectEmpty(&clip) || SDL_IntersectRect(&seen, &clip, &seen);
        SDL_Rect both{};
        if (inside && (SDL_RectEmpty(&seen) ||
                       (SDL_IntersectRect(&seen, &*flat, &both) && SDL_RectEquals(&both, &seen))))
            if (const TextureFit* over = fits_->Over(tex, pw, ph, ToSdl(c), flatColour_)) {
                CopyFit(*over, px, py, false);
                return true;
            }
    }
    CopyFit(*fit, px, py, true);
    return true;
}

void Renderer::CopyFit(const TextureFit& fit, int x, int y, bool blendParts) {
    auto copy = [&](const std::vector<SDL_Rect>& parts, SDL_BlendMode mode) {
        if (parts.empty()) return;
        SDL_SetTextureBlendMode(fit.tex, mode);
        for (const SDL_Rect& part : parts) {
            const SDL_Rect to{x + part.x, y + part.y, part.w, part.h};
            SDL_RenderCopy(sdl_, fit.tex, &part, &to);
        }
    };
    copy(fit.solid, SDL_BLENDMODE_NONE);
    copy(fit.parts, blendParts ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

}  // namespace engine
