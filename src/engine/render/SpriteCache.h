#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class ArtCache;
class FitCache;
class SpriteSource;

// Textures of sprite sources. A PNG or in-memory picture has one texture; an SVG is rasterised at the size
// it is drawn, rounded up to a size bucket so that a sprite scaled by a tween does not rasterise every
// frame.
class SpriteCache {
public:
    static constexpr int kMinBucket = 8;
    static constexpr int kMaxBucket = 2048;

    // Rasterised art kept, unused, up to this many bytes: going back to a level re-rasterises nothing.
    static constexpr int64_t kKeepBytes = int64_t{32} << 20;

    explicit SpriteCache(SDL_Renderer* sdl, int64_t keepBytes = kKeepBytes)
        : sdl_(sdl), keepBytes_(keepBytes) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // Null when the source can't be drawn (it logs why once), or while collecting (below) when the SVG
    // is not rasterised at that size yet.
    SDL_Texture* Get(const std::shared_ptr<const SpriteSource>& src, Vec2 drawnPx, int64_t frame);
    // While collecting, SVG art not rasterised yet is noted instead of made; RasteriseCollected then makes
    // all of it at once on several threads. A scene's first picture asks for dozens of pictures.
    void Collect(bool on) { collecting_ = on; }
    // True if it made anything: the picture that was missing it is to be painted again.
    bool RasteriseCollected(int64_t frame);
    // Frees the textures of sources that are gone, and of those last used before `frame` the oldest, as
    // far as they hold more than the bytes kept.
    void Evict(int64_t frame);
    size_t Size() const { return entries_.size(); }
    int64_t Bytes() const { return bytes_; }
    // Told of every texture made and freed, so it may keep fitted copies of them.
    void SetFits(FitCache* fits) { fits_ = fits; }
    // Where SVG art rasterised before is found, and what is rasterised now is kept.
    void SetArtCache(ArtCache* art) { art_ = art; }

    // The longest side, in pixels, an SVG is rasterised at to be drawn `px` pixels long.
    static int Bucket(float px);

private:
    struct Key {
        const SpriteSource* src;
        int bucket;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.src) ^ (std::hash<int>()(k.bucket) * 0x9e3779b97f4a7c15ull);
        }
    };
    struct Entry {
        std::weak_ptr<const SpriteSource> owner;
        SDL_Texture* tex = nullptr;
        int64_t lastUsed = 0;
        int64_t bytes = 0;
    };
    struct Noted {
        std::shared_ptr<const SpriteSource> src;
        Key key;
    };
    SDL_Surface* Decode(const SpriteSource& src, int bucket);
    // One picture of its bands (freed), or null if one is missing or they don't fit together.
    static SDL_Surface* Stitch(std::vector<SDL_Surface*>& bands, int w, int h);
    // The texture of the picture (freed) or the texture itself, kept under `key`.
    SDL_Texture* Insert(const std::shared_ptr<const SpriteSource>& src, const Key& key, SDL_Surface* s,
                        int64_t frame);
    SDL_Texture* Insert(const std::shared_ptr<const SpriteSource>& src, const Key& key, SDL_Texture* tex,
                        int64_t frame);

    void Destroy(Entry& e);

    SDL_Renderer* sdl_;
    FitCache* fits_ = nullptr;
    ArtCache* art_ = nullptr;
    int64_t keepBytes_;
    int64_t bytes_ = 0;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    bool collecting_ = false;
    std::vector<Noted> noted_;
};

}  // namespace engine
