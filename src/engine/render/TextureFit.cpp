/*
 * Makes a copy of a texture at its drawn size and works out which parts of it need drawing. The
 * source is drawn into a temporary target and read back as RGBA32, its pixels are sorted into
 * rectangles by alpha, and then they are converted to the wanted format and uploaded. The
 * rectangles come from a grid of square cells, each classed as clear, mixed or solid, with
 * neighbours of a wanted class joined. The sorting has to come before the conversion, because it
 * looks for alpha in the fourth byte of each pixel.
 */
#include "engine/render/TextureFit.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

namespace engine {
namespace {

// Side of a grid cell in pixels. Cells at the right and bottom edges are cut to the picture: a
// width of 40 gives 3 columns, the last one 8 wide.
constexpr int kCell = 16;

// Puts the renderer's target, draw colour and blend mode, and a texture's own settings, back as they were.
class RendererState {
public:
    // Must be built before the target, colours or blend modes are touched, since it saves what it
    // finds at that moment.
    RendererState(SDL_Renderer* sdl, SDL_Texture* src) : sdl_(sdl), src_(src) {
        target_ = SDL_GetRenderTarget(sdl);
        SDL_GetRenderDrawColor(sdl, &r_, &g_, &b_, &a_);
        SDL_GetRenderDrawBlendMode(sdl, &blend_);
        SDL_GetTextureBlendMode(src, &srcBlend_);
        SDL_GetTextureColorMod(src, &mr_, &mg_, &mb_);
        SDL_GetTextureAlphaMod(src, &ma_);
    }
    ~RendererState() {
        SDL_SetRenderTarget(sdl_, target_);
        SDL_SetRenderDrawColor(sdl_, r_, g_, b_, a_);
        SDL_SetRenderDrawBlendMode(sdl_, blend_);
        SDL_SetTextureBlendMode(src_, srcBlend_);
        SDL_SetTextureColorMod(src_, mr_, mg_, mb_);
        SDL_SetTextureAlphaMod(src_, ma_);
    }
    RendererState(const RendererState&) = delete;
    RendererState& operator=(const RendererState&) = delete;

private:
    SDL_Renderer* sdl_;
    SDL_Texture* src_;
    SDL_Texture* target_ = nullptr;
    Uint8 r_ = 0, g_ = 0, b_ = 0, a_ = 0, mr_ = 255, mg_ = 255, mb_ = 255, ma_ = 255;
    SDL_BlendMode blend_ = SDL_BLENDMODE_NONE, srcBlend_ = SDL_BLENDMODE_BLEND;
};

}  // namespace

// `px` comes back as w * h pixels, row after row without padding. It is left alone if no target
// texture can be made, and emptied if a later step fails.
bool TextureFit::Read(SDL_Renderer* sdl, SDL_Texture* src, int w, int h, SDL_Color tint,
                      std::vector<uint32_t>& px) {
    if (!sdl || !src || w <= 0 || h <= 0) return false;
    SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return false;
    px.assign(static_cast<size_t>(w) * h, 0);
    bool ok = false;
    {
        // Lives in a block of its own so that the caller's target is back in place before `t` is
        // destroyed.
        RendererState keep(sdl, src);
        // The texture's pixels, scaled and tinted as a draw would, onto clear without blending.
        ok = SDL_SetRenderTarget(sdl, t) == 0;
        ok = ok && SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE) == 0;
        ok = ok && SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0) == 0 && SDL_RenderClear(sdl) == 0;
        // Without blending, colour and alpha arrive as they are. Blending onto clear would
        // multiply the colour by alpha here, and the copy, blended again when drawn, would come
        // out too dark.
        SDL_SetTextureBlendMode(src, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(src, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(src, tint.a);
        const SDL_Rect all{0, 0, w, h};
        ok = ok && SDL_RenderCopy(sdl, src, nullptr, &all) == 0;
        ok = ok && SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) == 0;
    }
    SDL_DestroyTexture(t);
    if (!ok) px.clear();
    return ok;
}

// Rows are taken as w * 4 bytes on both sides, so `format` must use four bytes a pixel, as those
// from CopyFormat do.
bool TextureFit::Convert(std::vector<uint32_t>& px, int w, int h, uint32_t format) {
    if (format == SDL_PIXELFORMAT_RGBA32) return true;
    // Converted into a second buffer and swapped in only on success; Make counts on `px` still
    // being RGBA32 after a failure.
    std::vector<uint32_t> converted(px.size());
    if (SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4, format, converted.data(), w * 4) !=
        0)
        return false;
    px.swap(converted);
    return true;
}

uint32_t TextureFit::CopyFormat(uint32_t target) {
    switch (target) {
        case SDL_PIXELFORMAT_ARGB8888:
        case SDL_PIXELFORMAT_ABGR8888:
        case SDL_PIXELFORMAT_RGBA8888:
        case SDL_PIXELFORMAT_BGRA8888:
            return target;
        // SDL's RGB888 takes 32 bits with eight of them unused. ARGB8888 has the colours in the
        // same places and puts alpha in those bits.
        case SDL_PIXELFORMAT_RGB888:
            return SDL_PIXELFORMAT_ARGB8888;
        case SDL_PIXELFORMAT_BGR888:
            return SDL_PIXELFORMAT_ABGR8888;
        default:
            return SDL_PIXELFORMAT_RGBA32;
    }
}

TextureFit TextureFit::Make(SDL_Renderer* sdl, SDL_Texture* src, int w, int h, SDL_Color tint,
                            uint32_t format, std::vector<uint32_t>* pixels) {
    TextureFit fit;
    std::vector<uint32_t> px;
    if (!Read(sdl, src, w, h, tint, px)) return fit;
    // Needs the pixels as RGBA32, so it goes before Convert.
    Split(px, w, h, fit.parts, fit.solid);
    if (!Convert(px, w, h, format)) format = SDL_PIXELFORMAT_RGBA32;  // drawn converted, as it was read
    SDL_Texture* t = SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_STATIC, w, h);
    // Not `fit`, whose rectangles are already filled in and would be left without a texture.
    if (!t) return {};
    SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // The struct has no destructor: whoever keeps the result must destroy the texture, and copies
    // of the struct share the same one.
    fit.tex = t;
    fit.w = w;
    fit.h = h;
    if (pixels) *pixels = std::move(px);
    return fit;
}

namespace {

enum Cell : char { kEmpty, kMixed, kSolid };

// Each cell of kCell x kCell pixels: clear, opaque all over, or anything between.
std::vector<char> Cells(const std::vector<uint32_t>& rgba, int w, int h, int cols, int rows) {
    // Alpha is the fourth byte of each pixel whatever the machine's byte order.
    uint32_t alphaMask = 0;
    // Set through its bytes, the mask comes out as 0xff000000 on a little-endian machine and
    // 0x000000ff on a big-endian one.
    std::memset(reinterpret_cast<uint8_t*>(&alphaMask) + 3, 0xff, 1);
    std::vector<char> cells(static_cast<size_t>(cols) * rows, kEmpty);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            bool any = false, all = true;
            // Stops at the picture's edge, so a cell cut short is judged by the pixels it has and
            // can still be solid.
            const int x1 = std::min(w, (c + 1) * kCell), y1 = std::min(h, (r + 1) * kCell);
            for (int y = r * kCell; y < y1; ++y) {
                const uint32_t* row = rgba.data() + static_cast<size_t>(y) * w;
                for (int x = c * kCell; x < x1; ++x) {
                    const uint32_t a = row[x] & alphaMask;
                    any = any || a != 0;
                    all = all && a == alphaMask;
                }
            }
            cells[static_cast<size_t>(r) * cols + c] = !any ? kEmpty : all ? kSolid : kMixed;
        }
    return cells;
}

// The cells `want` says yes to, as rectangles: runs along each band of cells, a run grown downwards while
// the band below has the same run.
template <class Want>
std::vector<SDL_Rect> Merge(const std::vector<char>& cells, int w, int h, int cols, int rows, Want want) {
    std::vector<SDL_Rect> parts;
    // The runs of the band above, by x and width, with their index in `parts`. Indices stay good
    // when the vector grows, where pointers would not.
    std::map<std::pair<int, int>, size_t> above;
    for (int r = 0; r < rows; ++r) {
        const int y0 = r * kCell, bh = std::min(kCell, h - y0);
        const char* band = cells.data() + static_cast<size_t>(r) * cols;
        std::map<std::pair<int, int>, size_t> here;
        for (int c = 0; c < cols;) {
            if (!want(band[c])) {
                ++c;
                continue;
            }
            int e = c;
            while (e < cols && want(band[e])) ++e;
            // The width is cut at the picture's edge: in a 40 pixel wide picture a run over cells
            // 1 and 2 has x = 16 and width min(40, 48) - 16 = 24.
            const int x = c * kCell, rw = std::min(w, e * kCell) - x;
            // Only a run with exactly the same x and width grows the rectangle above; any other
            // starts a new one. Each cell thus lands in one rectangle, and none overlap.
            if (auto it = above.find({x, rw}); it != above.end()) {
                parts[it->second].h += bh;
                here[{x, rw}] = it->second;
            } else {
                parts.push_back({x, y0, rw, bh});
                here[{x, rw}] = parts.size() - 1;
            }
            c = e;
        }
        // A run missing from this band is forgotten here, so the same run further down starts a
        // rectangle of its own.
        above = std::move(here);
    }
    return parts;
}

}  // namespace

std::vector<SDL_Rect> TextureFit::Parts(const std::vector<uint32_t>& rgba, int w, int h) {
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * h) return {};
    const int cols = (w + kCell - 1) / kCell, rows = (h + kCell - 1) / kCell;
    // Mixed and solid cells count alike here, so a run may go across both.
    return Merge(Cells(rgba, w, h, cols, rows), w, h, cols, rows, [](char c) { return c != kEmpty; });
}

void TextureFit::Split(const std::vector<uint32_t>& rgba, int w, int h, std::vector<SDL_Rect>& seeThrough,
                       std::vector<SDL_Rect>& solid) {
    // Cleared before the size check, so bad input leaves both lists empty and no old contents
    // behind.
    seeThrough.clear();
    solid.clear();
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * h) return;
    const int cols = (w + kCell - 1) / kCell, rows = (h + kCell - 1) / kCell;
    // Classed once and merged twice. Every cell has one class, so the two lists never cover the
    // same pixel.
    const std::vector<char> cells = Cells(rgba, w, h, cols, rows);
    seeThrough = Merge(cells, w, h, cols, rows, [](char c) { return c == kMixed; });
    solid = Merge(cells, w, h, cols, rows, [](char c) { return c == kSolid; });
}

}  // namespace engine
