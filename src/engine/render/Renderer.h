#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <optional>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class ArtCache;
class Sprite;
class RenderTexture;
class SpriteCache;
class FontCache;
class FitCache;
struct TextureFit;

// A corner of batched geometry: screen px, texture coordinates, tint.
struct Vertex {
    Vec2 pos;
    Vec2 uv;
    Color color;
};

struct RendererOptions {
    std::string fontFile;     // --font; empty: look for a system CJK font
    bool systemFonts = true;  // false: only fontFile (tests of the no-font path)
    // The pixel format drawn into, for a software renderer over a surface (Offscreen::Format); a window's
    // is asked of the window. Copies made in it are copied straight, not converted pixel by pixel.
    uint32_t targetFormat = 0;
    // Where rasterised SVG art is kept between runs (ArtCache); empty: it is made anew each run.
    std::string artCacheDir = {};
};

// Draws on an SDL renderer (a window's, or a software one over a surface): filled and textured
// geometry in screen pixels (origin top left), a clip stack, and the texture caches of sprites, render
// textures and texts. It does not own the SDL renderer.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* sdl, RendererOptions options = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* Sdl() const { return sdl_; }
    Vec2 OutputSize() const;
    int64_t FrameNo() const { return frame_; }

    // Clears to black with no clip; EndFrame frees textures that went unused for a while. A lazy clear
    // waits for the first drawing, and is left out when that is an opaque fill of the whole picture (a
    // camera's background): the frame must then end with EndFrame.
    void BeginFrame(bool lazyClear = false);
    void EndFrame();

    void FillRect(const Rect& px, Color c);
    // A picture through four screen points in the order top-left, top-right, bottom-right, bottom-left of
    // the picture, with their texture coordinates. A null texture fills with the colour.
    void Quad(SDL_Texture* tex, const Vec2 (&pos)[4], const Vec2 (&uv)[4], Color c);
    // Triangles fanned around pos[0].
    void Fan(SDL_Texture* tex, std::span<const Vec2> pos, std::span<const Vec2> uv, Color c);
    void Line(Vec2 a, Vec2 b, float width, Color c);
    // Many quads in one draw call: every four vertices are one quad, cornered as in Quad.
    void Quads(SDL_Texture* tex, std::span<const Vertex> v);

    // Clips to the intersection of the current clip and px until the matching PopClip.
    void PushClip(const Rect& px);
    void PopClip();
    bool ClippedOut() const { return clippedOut_; }

    // The texture to draw a sprite at about drawnPx pixels; null when it can't be drawn, and while
    // collecting art (below) when it isn't rasterised at that size yet.
    SDL_Texture* SpriteTexture(const Sprite& sprite, Vec2 drawnPx);
    // Collecting, the SVG art a picture asks for and lacks is noted, not rasterised one piece after
    // another; RasteriseCollectedArt makes it all on several threads and says whether the picture, which
    // went without it, is to be painted again.
    void CollectArt(bool on);
    bool RasteriseCollectedArt();
    // The texture of a render texture, uploaded again when it changed.
    SDL_Texture* Texture(const std::shared_ptr<RenderTexture>& tex);
    FontCache& Fonts() { return *fonts_; }
    // A white disc fading out at its rim, to tint: a particle with no sprite of its own.
    SDL_Texture* SoftDot();
    // Fitted copies held now (a software renderer's; see FitCache).
    size_t FittedCopies() const;
    // Of them, those laid over a background colour held now (drawn without blending).
    size_t LaidOverCopies() const;

private:
    struct TargetEntry {
        std::weak_ptr<RenderTexture> owner;
        SDL_Texture* tex = nullptr;
        uint64_t version = 0;
        int64_t lastUsed = 0;
    };
    static SDL_Color ToSdl(Color c);
    void DestroyTarget(TargetEntry& e);
    void ApplyClip();
    void Clear();
    // Clears now, unless `px` filled opaque hides the whole picture and so the clear with it.
    void ClearUnlessCovered(const Rect& px, bool opaque);
    // The software renderer's quick paths (RendererSoftware.cpp): each draws the quad and says true, or
    // says false and leaves it to the next.
    bool FillUpright(const Vec2 (&pos)[4], Color c);
    bool CopyUpright(SDL_Texture* tex, const Vec2 (&pos)[4], const Vec2 (&uv)[4], Color c);
    bool DrawMapped(SDL_Texture* tex, const Vec2 (&pos)[4], const Vec2 (&uv)[4], Color c);
    // `flat`: pixels nothing has been drawn on since an opaque fill of them, in flatColour_.
    bool DrawFitted(SDL_Texture* tex, const Vec2 (&pos)[4], const Vec2 (&uv)[4], Color c,
                    const std::optional<SDL_Rect>& flat);
    // A fitted copy drawn one to one with its top left at x, y: its solid parts unblended, the rest
    // blended or (`blendParts` false: a copy laid over what is there already) not.
    void CopyFit(const TextureFit& fit, int x, int y, bool blendParts);
    // Notes the pixels an opaque fill of `r` (with clipping) covers, or that nothing is flat any more.
    void NoteFill(const Rect& r, SDL_Color c);

    SDL_Renderer* sdl_;
    bool software_ = false;
    bool clearPending_ = false;
    // Where the last drawing was an opaque fill, and its colour: a picture drawn there next is laid on one
    // colour, and a copy of it laid over that colour beforehand is drawn without blending.
    std::optional<SDL_Rect> flat_;
    SDL_Color flatColour_{};
    // Before the caches: they tell it of the textures they free, to the last.
    std::unique_ptr<FitCache> fits_;
    std::unique_ptr<ArtCache> art_;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<FontCache> fonts_;
    std::unordered_map<const RenderTexture*, TargetEntry> targets_;
    std::vector<Rect> clips_;
    bool clippedOut_ = false;
    int64_t frame_ = 0;
    SDL_Texture* dot_ = nullptr;
    // The picture of a mapped quad, and where it goes up to the screen.
    std::vector<uint32_t> mapPx_;
    SDL_Texture* mapTex_ = nullptr;
    int mapW_ = 0, mapH_ = 0;
    uint32_t mapFormat_ = 0;
    bool dotTried_ = false;
};

}  // namespace engine
