#pragma once

#include <SDL_pixels.h>

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/QuadMap.h"
#include "engine/render/TextureFit.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class ArtCache;

// Fitted copies (see TextureFit) of the textures that never change while they live: sprites and texts.
// A software renderer draws a copy instead of scaling or tinting the texture itself every frame.
class FitCache {
public:
    // A copy is made once a texture has been drawn at the same size and tint this many frames running, so
    // a sprite being scaled or faded by a tween is not copied every frame.
    static constexpr int kSteadyFrames = 3;
    // A copy costs its pixels in memory; past this a scaled draw is cheaper to live with.
    static constexpr int64_t kMaxPixels = 2048 * 2048;
    static constexpr size_t kMaxCopiesPerTexture = 8;
    // A copy is laid over a colour (Over) only if at least 1/kOverShare of it is see-through.
    static constexpr int64_t kOverShare = 4;
    // Mapped pictures (below) kept of one texture: each tile of a ground on screen is one, and a slowly
    // scrolled ground makes more at its edges; past this the oldest goes (a few MB at most).
    static constexpr size_t kMaxMappedPerTexture = 256;

    // A quad of a texture MapQuad draws: its corners from the corner of the pixels it covers, their texels,
    // the size of those pixels, its tint. The same key makes the same picture wherever it is drawn.
    struct MapKey {
        std::array<float, 16> quad{};
        int w = 0, h = 0;
        uint32_t tint = 0;
        bool operator==(const MapKey&) const = default;
    };

    // `target`: the pixel format of the picture drawn into; copies are made to match it.
    explicit FitCache(SDL_Renderer* sdl, uint32_t target = SDL_PIXELFORMAT_RGBA32)
        : sdl_(sdl), target_(target), format_(TextureFit::CopyFormat(target)) {}
    ~FitCache();
    FitCache(const FitCache&) = delete;
    FitCache& operator=(const FitCache&) = delete;

    // `tex` keeps its pixels until Forget, which must come before it is destroyed. With a `key` (what the
    // texture was made from, see ArtCache) its copies are kept in the store, and a copy kept by an earlier
    // run is used from its first draw.
    void Track(SDL_Texture* tex, std::string key = {});
    void SetStore(ArtCache* store) { store_ = store; }
    void Forget(SDL_Texture* tex);
    // The copy of a tracked texture at w x h with `tint` worked in; null while it isn't steady yet, and for
    // textures not tracked.
    const TextureFit* Get(SDL_Texture* tex, int w, int h, SDL_Color tint, int64_t frame);
    // The copy Get gives, laid over the opaque colour `under` as drawing it there would lay it (its solid
    // parts copied, then the rest blended), in the format drawn into: drawn without blending, it paints
    // what drawing the copy onto that colour paints. Null while there is no copy yet, and for a copy
    // mostly opaque.
    const TextureFit* Over(SDL_Texture* tex, int w, int h, SDL_Color tint, SDL_Color under);
    // A tracked texture's own pixels, read back the first time they are asked for (a turned sprite is
    // drawn from them); null for textures not tracked, or if they can't be read.
    const Texels* Pixels(SDL_Texture* tex, int64_t frame);
    // The picture MapQuad made for `key` of a tracked texture, once KeepMapped has kept it (a ground's
    // tiles), to be copied one to one instead of mapped again; null until then.
    const TextureFit* Mapped(SDL_Texture* tex, const MapKey& key, int64_t frame);
    // Hands over the picture just mapped for `key` (key.w x key.h pixels in `format`): kept when
    // Mapped has found the quad steady, or at once for an `upright` quad (a tile, which seldom moves but
    // by whole pixels, and then its picture is the same).
    void KeepMapped(SDL_Texture* tex, const MapKey& key, const uint32_t* px, uint32_t format, bool upright);
    // Frees copies and pixels last asked for before `frame`.
    void Evict(int64_t frame);
    size_t Copies() const;
    // Copies laid over a colour held now (Over).
    size_t LaidOver() const;

private:
    struct Copy {
        int w = 0, h = 0;
        uint32_t tint = 0;
        int64_t lastFrame = -1;
        int streak = 0;
        bool tried = false;
        TextureFit fit;
        // Laid over one colour (Over).
        TextureFit over;
        uint32_t overColour = 0;
        bool overTried = false;
    };
    struct MappedCopy {
        MapKey key;
        int64_t lastFrame = -1;
        int streak = 0;
        bool tried = false;
        TextureFit fit;
    };
    struct Entry {
        std::string key;
        std::vector<Copy> copies;
        std::vector<MappedCopy> mapped;
        Texels texels;
        bool texelsTried = false;
        int64_t texelsFrame = -1;
    };
    static void Free(Copy& c);
    static void Free(Entry& e);
    std::string StoreKey(const Entry& e, uint32_t tint) const;
    // The copy an earlier run kept under `key`, or nothing.
    TextureFit Load(const std::string& key, int w, int h) const;
    TextureFit MakeOver(const Entry& e, const Copy& c, SDL_Color under) const;

    SDL_Renderer* sdl_;
    uint32_t target_;
    uint32_t format_;
    ArtCache* store_ = nullptr;
    std::unordered_map<const SDL_Texture*, Entry> byTexture_;
};

}  // namespace engine
