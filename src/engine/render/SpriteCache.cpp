#include "engine/render/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <system_error>
#include <thread>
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

namespace {

// The SVG rasterised so that its longer side is `bucket` pixels; reads nothing but its arguments, so it
// may run on any thread. Null with the reason in `err`.
SDL_Surface* RasteriseSvg(const std::vector<uint8_t>& bytes, Vec2 size, int bucket, std::string& err) {
    if (size.x <= 0 || size.y <= 0) {
        err = "no size";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        err = SDL_GetError();
        return nullptr;
    }
    const float k = static_cast<float>(bucket) / std::max(size.x, size.y);
    const int w = std::max(1, static_cast<int>(std::lround(size.x * k)));
    const int h = std::max(1, static_cast<int>(std::lround(size.y * k)));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!s) err = IMG_GetError();
    return s;
}

}  // namespace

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
    SDL_Surface* s = nullptr;
    std::string err;
    if (src.GetKind() == SpriteSource::Kind::Svg) {
        s = RasteriseSvg(*bytes, src.PixelSize(), bucket, err);
    } else if (SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()))) {
        s = IMG_LoadPNG_RW(rw);
        SDL_RWclose(rw);
        if (!s) err = IMG_GetError();
    }
    if (!s) src.MarkBroken("can't decode " + src.File() + ": " + err);
    return s;
}

SDL_Texture* SpriteCache::Insert(const std::shared_ptr<const SpriteSource>& src, const Key& key,
                                 SDL_Surface* s, int64_t frame) {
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
    entries_.emplace(key, Entry{src, tex, frame, bytes});
    bytes_ += bytes;
    return tex;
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
    if (it != entries_.end()) {
        it->second.lastUsed = frame;
        return it->second.tex;
    }
    if (collecting_ && src->GetKind() == SpriteSource::Kind::Svg) {
        if (src->Bytes() &&
            std::none_of(noted_.begin(), noted_.end(), [&](const Noted& n) { return n.key == key; }))
            noted_.push_back({src, key});
        return nullptr;
    }
    SDL_Surface* s = Decode(*src, bucket);
    if (!s) {
        src->MarkBroken("can't read the picture");
        return nullptr;
    }
    return Insert(src, key, s, frame);
}

bool SpriteCache::RasteriseCollected(int64_t frame) {
    if (noted_.empty()) return false;
    const std::vector<Noted> jobs = std::move(noted_);
    noted_.clear();
    // Everything a worker reads is fetched here first: the sources read their files lazily.
    struct Job {
        const std::vector<uint8_t>* bytes;
        Vec2 size;
        int bucket;
        SDL_Surface* made = nullptr;
        std::string err;
    };
    std::vector<Job> work;
    for (const Noted& n : jobs)
        work.push_back({n.src->Bytes(), n.src->PixelSize(), n.key.bucket, nullptr, {}});
    std::atomic<size_t> next{0};
    auto run = [&] {
        for (size_t i; (i = next.fetch_add(1)) < work.size();)
            if (work[i].bytes)
                work[i].made = RasteriseSvg(*work[i].bytes, work[i].size, work[i].bucket, work[i].err);
    };
    const size_t helpers =
        std::min<size_t>(work.size() - 1, std::max(1u, std::thread::hardware_concurrency()) - 1);
    {
        std::vector<std::jthread> threads;
        try {
            for (size_t t = 0; t < helpers; ++t) threads.emplace_back(run);
        } catch (const std::system_error&) {
            // No more threads to be had: those started and this one do the rest.
        }
        run();
    }
    for (size_t i = 0; i < jobs.size(); ++i) {
        const Noted& n = jobs[i];
        if (!work[i].made) {
            n.src->MarkBroken("can't decode " + n.src->File() + ": " + work[i].err);
            continue;
        }
        if (entries_.count(n.key)) {
            SDL_FreeSurface(work[i].made);
            continue;
        }
        Insert(n.src, n.key, work[i].made, frame);
    }
    return true;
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
