#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class FitCache;
class SpriteSource;

// Textures of sprite sources. A PNG or in-memory picture has one texture; an SVG is rasterised at the size
// it is drawn, rounded up to a size bucket so that a sprite scaled by a tween does not rasterise every
// frame.
class SpriteCache {
public:
    static constexpr int kMinBucket = 8;
    static constexpr int kMaxBucket = 2048;

    explicit SpriteCache(SDL_Renderer* sdl) : sdl_(sdl) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // Null when the source can't be drawn (it logs why once).
    SDL_Texture* Get(const std::shared_ptr<const SpriteSource>& src, Vec2 drawnPx, int64_t frame);
    // Frees textures last used before `frame`, and those of sources that are gone.
    void Evict(int64_t frame);
    size_t Size() const { return entries_.size(); }
    // Told of every texture made and freed, so it may keep fitted copies of them.
    void SetFits(FitCache* fits) { fits_ = fits; }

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
    };
    SDL_Surface* Decode(const SpriteSource& src, int bucket);

    void Destroy(SDL_Texture* tex);

    SDL_Renderer* sdl_;
    FitCache* fits_ = nullptr;
    std::unordered_map<Key, Entry, KeyHash> entries_;
};

}  // namespace engine
