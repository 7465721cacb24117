#include "engine/render/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/FitCache.h"
#include "engine/render/Sprite.h"

namespace engine {

SpriteCache::~SpriteCache() {
    for (auto& [k, e] : entries_) Destroy(e);
}

void SpriteCache::Destroy(Entry& e) {
    if (fits_) fits_->Forget(e.tex);
    SDL_DestroyTexture(e.tex);
    e.tex = nullptr;
    bytes_ -= e.bytes;
    e.bytes = 0;
}

int SpriteCache::Bucket(float px) {
    // Steps of 1, 1.25, 1.5 and 1.75 times a power of two: at most a fifth more pixels than needed.
    if (!(px > kMinBucket)) return kMinBucket;
    for (int base = kMinBucket; base < kMaxBucket; base *= 2)
        for (int step = 4; step < 8; ++step) {
            const int b = base * step / 4;
            if (static_cast<float>(b) >= px) return b;
        }
    return kMaxBucket;
}

SDL_Surface* SpriteCache::Decode(const SpriteSource& src, int bucket) {
    if (src.GetKind() == SpriteSource::Kind::Pixels) {
        const Vec2 s = src.PixelSize();
        const int w = static_cast<int>(s.x), h = static_cast<int>(s.y);
        SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(src.Pixels().data()), w,
                                                               h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
        if (!view) return nullptr;
        SDL_Surface* copy = SDL_DuplicateSurface(view);
        SDL_FreeSurface(view);
        return copy;
    }
    const auto* bytes = src.Bytes();
    if (!bytes) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (!rw) return nullptr;
    SDL_Surface* s = nullptr;
    if (src.GetKind() == SpriteSource::Kind::Svg) {
        const Vec2 size = src.PixelSize();
        if (size.x <= 0 || size.y <= 0) {
            SDL_RWclose(rw);
            return nullptr;
        }
        const float k = static_cast<float>(bucket) / std::max(size.x, size.y);
        const int w = std::max(1, static_cast<int>(std::lround(size.x * k)));
        const int h = std::max(1, static_cast<int>(std::lround(size.y * k)));
        s = IMG_LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
    } else {
        s = IMG_LoadPNG_RW(rw);
        SDL_RWclose(rw);
    }
    if (!s) src.MarkBroken("can't decode " + src.File() + ": " + IMG_GetError());
    return s;
}

SDL_Texture* SpriteCache::Get(const std::shared_ptr<const SpriteSource>& src, Vec2 drawnPx, int64_t frame) {
    if (!src || src->Broken()) return nullptr;
    int bucket = 0;
    if (src->GetKind() == SpriteSource::Kind::Svg) {
        const Vec2 size = src->PixelSize();
        if (size.x <= 0 || size.y <= 0) return nullptr;
        const float k = std::max(std::fabs(drawnPx.x) / size.x, std::fabs(drawnPx.y) / size.y);
        bucket = Bucket(k * std::max(size.x, size.y));
    }
    const Key key{src.get(), bucket};
    auto it = entries_.find(key);
    if (it != entries_.end() && it->second.owner.lock() != src) {
        Destroy(it->second);
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        SDL_Surface* s = Decode(*src, bucket);
        if (!s) {
            src->MarkBroken("can't read the picture");
            return nullptr;
        }
        SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl_, s);
        const int64_t bytes = int64_t{s->w} * s->h * 4;
        SDL_FreeSurface(s);
        if (!tex) {
            src->MarkBroken(std::string("can't make a texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        if (fits_) fits_->Track(tex);
        it = entries_.emplace(key, Entry{src, tex, frame, bytes}).first;
        bytes_ += bytes;
    }
    it->second.lastUsed = frame;
    return it->second.tex;
}

void SpriteCache::Evict(int64_t frame) {
    std::vector<std::pair<int64_t, Key>> unused;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            Destroy(it->second);
            it = entries_.erase(it);
            continue;
        }
        if (it->second.lastUsed < frame) unused.emplace_back(it->second.lastUsed, it->first);
        ++it;
    }
    std::sort(unused.begin(), unused.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [used, key] : unused) {
        if (bytes_ <= keepBytes_) break;
        auto it = entries_.find(key);
        Destroy(it->second);
        entries_.erase(it);
    }
}

}  // namespace engine
