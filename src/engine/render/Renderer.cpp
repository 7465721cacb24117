/*
 * Turns filled and textured shapes in screen pixels into SDL draw calls, between BeginFrame and
 * EndFrame. Textured quads and lines go through Quad, which on a software renderer tries quicker
 * ways before it falls back to the triangles of Fan. Three pieces of state run through the
 * drawing: the pending clear, settled before the first pixels land; the clip stack with its
 * clipped-out flag; and flat_, the area known to hold one opaque colour. The frame number stamps
 * texture uses, and EndFrame frees by it.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/ArtCache.h"
#include "engine/render/FitCache.h"
#include "engine/render/FontCache.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"

namespace engine {
namespace {

// Textures unused for this many frames are freed (a sprite scaled by a tween leaves one per size).
constexpr int64_t kKeepFrames = 300;

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

uint32_t TargetFormat(SDL_Renderer* sdl, uint32_t given) {
    if (given != 0) return given;
    if (SDL_Window* w = sdl ? SDL_RenderGetWindow(sdl) : nullptr) return SDL_GetWindowPixelFormat(w);
    return SDL_PIXELFORMAT_RGBA32;
}

}  // namespace

SDL_Color Renderer::ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

Renderer::Renderer(SDL_Renderer* sdl, RendererOptions options)
    : sdl_(sdl),
      fits_(std::make_unique<FitCache>(sdl, TargetFormat(sdl, options.targetFormat))),
      art_(std::make_unique<ArtCache>(options.artCacheDir)),
      sprites_(std::make_unique<SpriteCache>(sdl)),
      fonts_(std::make_unique<FontCache>(sdl, options.fontFile, options.systemFonts)) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    sprites_->SetArtCache(art_.get());
    fonts_->SetArtCache(art_.get());
    SDL_RendererInfo info{};
    software_ = sdl_ && SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // A graphics card scales and tints for nothing: copies only pay where the pixels are done in software.
    if (software_) {
        fits_->SetStore(art_.get());
        sprites_->SetFits(fits_.get());
        fonts_->SetFits(fits_.get());
    }
}

Renderer::~Renderer() {
    // The targets go while fits_ still lives, since DestroyTarget calls into it; members are
    // destroyed only after this body. The SDL renderer must still exist here too.
    for (auto& [k, e] : targets_) DestroyTarget(e);
    if (dot_) SDL_DestroyTexture(dot_);
    if (mapTex_) SDL_DestroyTexture(mapTex_);
}

Vec2 Renderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Renderer::BeginFrame(bool lazyClear) {
    ++frame_;
    flat_.reset();
    clips_.clear();
    clippedOut_ = false;
    SDL_RenderSetClipRect(sdl_, nullptr);
    clearPending_ = true;
    if (!lazyClear) Clear();
}

void Renderer::Clear() {
    if (!clearPending_) return;
    clearPending_ = false;
    // Clears the whole picture whatever the clip, so clearing late is clearing at the start.
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
}

void Renderer::ClearUnlessCovered(const Rect& px, bool opaque) {
    if (!clearPending_) return;
    // An opaque fill of the whole picture leaves nothing of a clear to see.
    const Vec2 out = OutputSize();
    auto whole = [&](const Rect& r) {
        return r.x <= 0 && r.y <= 0 && r.x + r.w >= out.x && r.y + r.h >= out.y;
    };
    // The clip must reach every edge as well as the fill, or old pixels would show outside it. On
    // a 540 by 960 output, a fill ending at x 539 still makes the clear happen.
    if (opaque && whole(px) && (clips_.empty() || whole(clips_.back())))
        clearPending_ = false;
    else
        Clear();
}

void Renderer::EndFrame() {
    // A lazily begun frame that drew nothing is still waiting for its clear, and without this
    // would show old pixels.
    Clear();
    if (frame_ % 60 != 0) return;
    const int64_t before = frame_ - kKeepFrames;
    sprites_->Evict(before);
    fonts_->Evict(before);
    fits_->Evict(before);
    for (auto it = targets_.begin(); it != targets_.end();) {
        // At frame 600 the limit is 300: a target last used in frame 299 goes and one used in 300
        // stays. One whose picture no longer exists goes in any sweep.
        if (it->second.lastUsed < before || it->second.owner.expired()) {
            DestroyTarget(it->second);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

void Renderer::NoteFill(const Rect& r, SDL_Color c) {
    flat_.reset();
    if (c.a != 255) return;
    // The whole pixels inside the rectangle and the clip: the fill surely covers them.
    SDL_Rect inner{static_cast<int>(std::ceil(r.x)), static_cast<int>(std::ceil(r.y)), 0, 0};
    // Edges are rounded inwards, since a partly covered pixel may not have the colour: x 0.5 with
    // width 10 spans 0.5 to 10.5, so inner starts at 1 and is 10 - 1 = 9 wide.
    inner.w = static_cast<int>(std::floor(r.x + r.w)) - inner.x;
    inner.h = static_cast<int>(std::floor(r.y + r.h)) - inner.y;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(sdl_, &clip);
    // An empty clip rectangle is SDL's answer for no clipping, so it must not be taken for a clip
    // that hides everything. A miss returns with flat_ already reset.
    if (!SDL_RectEmpty(&clip) && !SDL_IntersectRect(&inner, &clip, &inner)) return;
    if (SDL_RectEmpty(&inner)) return;
    flat_ = inner;
    flatColour_ = c;
}

void Renderer::FillRect(const Rect& px, Color c) {
    if (clippedOut_ || c.a <= 0) return;
    const SDL_Color s = ToSdl(c);
    NoteFill(px, s);
    ClearUnlessCovered(px, s.a == 255);
    SDL_SetRenderDrawColor(sdl_, s.r, s.g, s.b, s.a);
    const SDL_FRect r{px.x, px.y, px.w, px.h};
    // Blending an opaque colour gives that colour, but the software renderer would still blend pixel by
    // pixel: a camera's full-screen background cost more than the rest of a frame.
    if (s.a == 255) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(sdl_, &r);
    if (s.a == 255) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

void Renderer::Quad(SDL_Texture* tex, const Vec2 (&pos)[4], const Vec2 (&uv)[4], Color c) {
    // Takes the flat area and clears it in one step: DrawFitted still gets to see it, while
    // whatever is drawn now ends it. FillUpright may note a new one.
    const std::optional<SDL_Rect> flat = std::exchange(flat_, std::nullopt);
    if (software_ && !tex && FillUpright(pos, c)) return;
    // The first way to return true ends the search, whether it drew the quad or found nothing to
    // draw. A turned or cropped picture fails the first two and is left to DrawMapped.
    if (software_ && tex &&
        (DrawFitted(tex, pos, uv, c, flat) || CopyUpright(tex, pos, uv, c) || DrawMapped(tex, pos, uv, c)))
        return;
    Fan(tex, pos, uv, c);
}

void Renderer::Fan(SDL_Texture* tex, std::span<const Vec2> pos, std::span<const Vec2> uv, Color c) {
    flat_.reset();
    if (clippedOut_ || c.a <= 0 || pos.size() < 3 || uv.size() < pos.size()) return;
    Clear();
    const SDL_Color col = ToSdl(c);
    std::vector<SDL_Vertex> v(pos.size());
    for (size_t i = 0; i < pos.size(); ++i) v[i] = {{pos[i].x, pos[i].y}, col, {uv[i].x, uv[i].y}};
    std::vector<int> idx;
    idx.reserve((pos.size() - 2) * 3);
    // Each triangle joins corner 0 to two neighbours, so five corners give 0 1 2, 0 2 3 and 0 3 4:
    // (5 - 2) * 3 = 9 indices.
    for (size_t i = 1; i + 1 < pos.size(); ++i) {
        idx.push_back(0);
        idx.push_back(static_cast<int>(i));
        idx.push_back(static_cast<int>(i + 1));
    }
    SDL_RenderGeometry(sdl_, tex, v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

void Renderer::Line(Vec2 a, Vec2 b, float width, Color c) {
    const Vec2 d = b - a;
    const float len = d.Length();
    if (len <= 0) return;
    // The direction turned a quarter and scaled to half the width; the early return keeps len from
    // being 0 here. From 0, 0 to 10, 0 at width 4, n is (0, 10) * 0.2 = (0, 2), so the line spans
    // y -2 to 2.
    const Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f / len);
    const Vec2 pos[4] = {a + n, b + n, b - n, a - n};
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Quad(nullptr, pos, uv, c);
}

void Renderer::Quads(SDL_Texture* tex, std::span<const Vertex> v) {
    flat_.reset();
    const size_t quads = v.size() / 4;
    if (clippedOut_ || quads == 0) return;
    std::vector<SDL_Vertex> sv;
    std::vector<int> idx;
    for (size_t q = 0; q < quads; ++q) {
        const Vertex* x = &v[q * 4];
        // Mapped on the CPU where it can be: quicker, and the pixel-centre rule leaves no seam between
        // tiles, where the triangle filler drops a column at some fractions of a pixel.
        if (software_ && tex && x[0].color == x[1].color && x[0].color == x[2].color &&
            x[0].color == x[3].color) {
            const Vec2 pos[4] = {x[0].pos, x[1].pos, x[2].pos, x[3].pos};
            const Vec2 uv[4] = {x[0].uv, x[1].uv, x[2].uv, x[3].uv};
            if (DrawMapped(tex, pos, uv, x[0].color)) continue;
        }
        // Counted from what is in the batch, not from q, because quads DrawMapped took never enter
        // it: if the first was mapped, the second starts at 0 and not at 4.
        const int b = static_cast<int>(sv.size());
        for (int i = 0; i < 4; ++i)
            sv.push_back({{x[i].pos.x, x[i].pos.y}, ToSdl(x[i].color), {x[i].uv.x, x[i].uv.y}});
        idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    if (sv.empty()) return;
    Clear();
    SDL_RenderGeometry(sdl_, tex, sv.data(), static_cast<int>(sv.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

SDL_Texture* Renderer::SoftDot() {
    // One attempt only: a failure is logged once, and from then on null is returned without trying
    // again.
    if (dotTried_) return dot_;
    dotTried_ = true;
    constexpr int kSide = 32;
    std::vector<uint8_t> px(kSide * kSide * 4, 255);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kSide * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / kSide * 2 - 1;
            // Solid to three quarters of the radius, then fading: a drop, not a glow.
            const float a = Clamp01((1 - std::sqrt(dx * dx + dy * dy)) / 0.25f);
            // At 0.875 of the radius a is 0.125 / 0.25 = 0.5, stored as 128; from the radius
            // outwards it is 0. The colour stays white even there, so linear scaling draws no dark
            // rim.
            px[(y * kSide + x) * 4 + 3] = static_cast<uint8_t>(std::lround(a * 255));
        }
    dot_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    if (!dot_) {
        Log::Line("particles: can't make the dot texture: ", SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(dot_, nullptr, px.data(), kSide * 4);
    SDL_SetTextureBlendMode(dot_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(dot_, SDL_ScaleModeLinear);
    return dot_;
}

void Renderer::PushClip(const Rect& px) {
    clips_.push_back(clips_.empty() ? px : Intersect(clips_.back(), px));
    ApplyClip();
}

void Renderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void Renderer::ApplyClip() {
    if (clips_.empty()) {
        clippedOut_ = false;
        SDL_RenderSetClipRect(sdl_, nullptr);
        return;
    }
    const Rect& c = clips_.back();
    // Rounds the edges and not the size, so clips that share an edge meet on the same pixel: x
    // 10.4 with width 5.2 ends at 15.6, so it runs from 10 to 16.
    const int x0 = static_cast<int>(std::lround(c.x)), y0 = static_cast<int>(std::lround(c.y));
    const int x1 = static_cast<int>(std::lround(c.x + c.w)), y1 = static_cast<int>(std::lround(c.y + c.h));
    clippedOut_ = x1 <= x0 || y1 <= y0;
    // SDL keeps its previous clip here; it is clippedOut_ that stops the drawing methods, so a new
    // one has to check it too.
    if (clippedOut_) return;
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(sdl_, &r);
}

void Renderer::DestroyTarget(TargetEntry& e) {
    // Done before the texture is freed, as the fit cache is asked for copies by this pointer.
    fits_->Forget(e.tex);
    SDL_DestroyTexture(e.tex);
    e.tex = nullptr;
}

size_t Renderer::FittedCopies() const {
    return fits_->Copies();
}

size_t Renderer::LaidOverCopies() const {
    return fits_->LaidOver();
}

void Renderer::CollectArt(bool on) {
    sprites_->Collect(on);
}

bool Renderer::RasteriseCollectedArt() {
    return sprites_->RasteriseCollected(frame_);
}

SDL_Texture* Renderer::SpriteTexture(const Sprite& sprite, Vec2 drawnPx) {
    if (!sprite.Source()) return nullptr;
    return sprites_->Get(sprite.Source(), drawnPx, frame_);
}

SDL_Texture* Renderer::Texture(const std::shared_ptr<RenderTexture>& tex) {
    if (!tex) return nullptr;
    auto it = targets_.find(tex.get());
    if (it != targets_.end() && it->second.owner.lock() != tex) {
        // A freed picture's address came back for a new one.
        DestroyTarget(it->second);
        targets_.erase(it);
        it = targets_.end();
    }
    if (it == targets_.end()) {
        SDL_Texture* t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                           tex->Width(), tex->Height());
        if (!t) {
            Log::Line("render texture ", tex->Width(), "x", tex->Height(),
                      ": can't make a texture: ", SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        it = targets_.emplace(tex.get(), TargetEntry{tex, t, 0, frame_}).first;
    }
    TargetEntry& e = it->second;
    e.lastUsed = frame_;
    // Uploads only when the picture's version differs from the one last sent, so pixels changed
    // without a new version are not seen. Rows are packed at four bytes a pixel.
    if (e.version != tex->Version()) {
        SDL_UpdateTexture(e.tex, nullptr, tex->Pixels().data(), tex->Width() * 4);
        e.version = tex->Version();
        // Between two changes a picture is as steady as a sprite: its fitted copies hold until the next.
        if (software_) {
            fits_->Forget(e.tex);
            fits_->Track(e.tex);
        }
    }
    return e.tex;
}

}  // namespace engine
