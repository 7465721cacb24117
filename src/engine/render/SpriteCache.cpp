/*
 * Turns sprite sources into SDL textures and keeps them for reuse, keyed by the source's address
 * and, for SVG art, a size bucket. Get serves a hit at once; on a miss Decode makes a surface and
 * Insert uploads and records it. While collecting, SVG misses queue in noted_ instead, until
 * RasteriseCollected makes them together on several threads, with the SDL texture calls left on
 * the calling thread. Insert and Destroy keep bytes_ equal to the total of the live entries, which
 * Evict relies on when it trims the oldest.
 */
#include "engine/render/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/ArtCache.h"
#include "engine/render/FitCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/SvgRaster.h"

namespace engine {

SpriteCache::~SpriteCache() {
    // Destroy calls into fits_, so a FitCache that was set must outlive this cache or be unset
    // first.
    for (auto& [k, e] : entries_) Destroy(e);
}

// Leaves the entry in entries_ with a null texture, so a caller that goes on using the map must
// erase it as well. The fitted copies are dropped first, while the pointer still names a live
// texture.
void SpriteCache::Destroy(Entry& e) {
    if (fits_) fits_->Forget(e.tex);
    SDL_DestroyTexture(e.tex);
    e.tex = nullptr;
    bytes_ -= e.bytes;
    e.bytes = 0;
}

// Rounds up to the next step: 100 passes 64, 80 and 96 and gives 112. A NaN fails the comparison
// below and gets the smallest bucket, and lengths above 2048 are held at 2048.
int SpriteCache::Bucket(float px) {
    // Steps of 1, 1.25, 1.5 and 1.75 times a power of two: at most a fifth more pixels than needed.
    if (!(px > kMinBucket)) return kMinBucket;
    // The last base is 1024, whose steps end at 1792, so 1800 falls out of the loop and gets
    // kMaxBucket.
    for (int base = kMinBucket; base < kMaxBucket; base *= 2)
        for (int step = 4; step < 8; ++step) {
            const int b = base * step / 4;
            if (static_cast<float>(b) >= px) return b;
        }
    return kMaxBucket;
}

namespace {

// The view borrows the bytes, so the source must stay alive as long as it is used.
std::string_view Text(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Pictures at least this large are made in bands of rows, a band a thread.
constexpr int64_t kBandedPixels = 512 * 512;
constexpr int kMinBandRows = 128;
// Each band parses the file again: with two or three cores the pictures already keep them all busy.
constexpr size_t kBandedCores = 4;

}  // namespace

// The caller owns the surface returned. The bucket matters only for SVG art; other kinds come out
// at their own size.
SDL_Surface* SpriteCache::Decode(const SpriteSource& src, int bucket) {
    if (src.GetKind() == SpriteSource::Kind::Pixels) {
        const Vec2 s = src.PixelSize();
        const int w = static_cast<int>(s.x), h = static_cast<int>(s.y);
        // This surface only points at the source's pixels. Duplicating it gives one with its own
        // memory, which stays valid whatever happens to the source.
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
        // The art cache is asked, and later filled, under this computed size rather than the size
        // of the surface that comes back, so both calls agree on the key.
        const Vec2 px = SvgRaster::PictureSize(src.PixelSize(), bucket);
        if (art_) s = art_->FindSurface(Text(*bytes), static_cast<int>(px.x), static_cast<int>(px.y));
        if (!s) {
            s = SvgRaster::Whole(Text(*bytes), src.PixelSize(), bucket, err);
            if (s && art_) art_->Keep(Text(*bytes), *s, {}, {static_cast<int>(px.x), static_cast<int>(px.y)});
        }
    } else if (SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()))) {
        s = IMG_LoadPNG_RW(rw);
        SDL_RWclose(rw);
        if (!s) err = IMG_GetError();
    }
    if (!s) src.MarkBroken("can't decode " + src.File() + ": " + err);
    return s;
}

// Takes over the surface and frees it on failure too, so callers must not touch it afterwards.
SDL_Texture* SpriteCache::Insert(const std::shared_ptr<const SpriteSource>& src, const Key& key,
                                 SDL_Surface* s, int64_t frame) {
    SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl_, s);
    SDL_FreeSurface(s);
    if (!tex) {
        src->MarkBroken(std::string("can't make a texture: ") + SDL_GetError());
        return nullptr;
    }
    return Insert(src, key, tex, frame);
}

SDL_Texture* SpriteCache::Insert(const std::shared_ptr<const SpriteSource>& src, const Key& key,
                                 SDL_Texture* tex, int64_t frame) {
    int w = 0, h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    // Counted as four bytes a pixel: a 112 by 56 texture adds 25088. The widening comes before the
    // multiplication, so the product is made in 64 bits.
    const int64_t bytes = int64_t{w} * h * 4;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    if (fits_) {
        // Copies fitted from rasterised art are kept as the art is: under what they were made from.
        const auto* svg = src->GetKind() == SpriteSource::Kind::Svg ? src->Bytes() : nullptr;
        fits_->Track(tex,
                     svg ? "svg " + ArtCache::Digest(Text(*svg)) + " " + std::to_string(key.bucket) : "");
    }
    // emplace does nothing when the key is already there, which would leave the texture without an
    // owner and bytes_ too high. Callers therefore make sure the key is absent first.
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
        // The side that needs the larger scale decides, so neither is rasterised too small below
        // the top bucket. A 200 by 100 SVG drawn at 50 by 50 has scales 0.25 and 0.5; 0.5 times
        // the longer side is 100, which gives bucket 112. Mirrored, negative sizes count by their
        // magnitude.
        const float k = std::max(std::fabs(drawnPx.x) / size.x, std::fabs(drawnPx.y) / size.y);
        bucket = Bucket(k * std::max(size.x, size.y));
    }
    const Key key{src.get(), bucket};
    auto it = entries_.find(key);
    // The key holds a bare address, which a new source may be given after an old one dies. The
    // weak owner tells them apart, so a stale texture is not shown for the newcomer.
    if (it != entries_.end() && it->second.owner.lock() != src) {
        Destroy(it->second);
        entries_.erase(it);
        it = entries_.end();
    }
    if (it != entries_.end()) {
        it->second.lastUsed = frame;
        return it->second.tex;
    }
    // Hits were answered above, so only missing art is queued. The same picture at the same bucket
    // is noted once, and the note's shared pointer keeps the source, and so the key's address,
    // alive until it is made.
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

namespace {

// fn(0) .. fn(n - 1), spread over this thread and as many more as there are cores for.
template <class Fn>
void ParallelFor(size_t n, Fn&& fn) {
    // Indices are handed out by the atomic counter, so each goes to one thread and slow items
    // don't hold up the rest. fn must cope with running for different indices at the same time.
    if (n == 0) return;
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<size_t> next{0};
    auto run = [&] {
        for (size_t i; (i = next.fetch_add(1)) < n;) fn(i);
    };
    // Declared after the counter and run, so the threads are joined before what they refer to is
    // destroyed. That join also means all the work is finished when the function returns.
    std::vector<std::jthread> threads;
    try {
        for (size_t t = 1; t < std::min(n, cores); ++t) threads.emplace_back(run);
    } catch (const std::system_error&) {
        // No more threads to be had: those started and this one do the rest.
    }
    run();
}

}  // namespace

bool SpriteCache::RasteriseCollected(int64_t frame) {
    if (noted_.empty()) return false;
    // The jobs hold the sources for the whole call, which keeps the text views below valid.
    const std::vector<Noted> jobs = std::move(noted_);
    noted_.clear();
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // Everything a worker reads is fetched here first: the sources read their files lazily.
    struct Art {
        std::string_view svg;
        Vec2 size;
        int bucket = 0;
        int w = 0, h = 0;
        std::vector<SDL_Surface*> bands;  // a large picture's, in order; empty: made whole
        SDL_Surface* made = nullptr;
        // Found in the art cache: decoded straight into its texture's pixels.
        std::optional<ArtCache::Kept> kept;
        SDL_Texture* tex = nullptr;
        void* px = nullptr;
        int pitch = 0;
        bool decoded = false;
    };
    struct Piece {
        size_t art;
        int y0 = 0, rows = 0;  // rows 0: the whole picture
        size_t band = 0;
        SDL_Surface* made = nullptr;
        std::string err;
    };
    std::vector<Art> arts(jobs.size());
    for (size_t i = 0; i < jobs.size(); ++i) {
        const std::vector<uint8_t>* bytes = jobs[i].src->Bytes();
        Art& a = arts[i];
        a.svg = bytes ? Text(*bytes) : std::string_view{};
        a.size = jobs[i].src->PixelSize();
        a.bucket = jobs[i].key.bucket;
        const Vec2 px = SvgRaster::PictureSize(a.size, a.bucket);
        a.w = static_cast<int>(px.x);
        a.h = static_cast<int>(px.y);
    }
    // What an earlier run rasterised is read back, all of it at once, into textures made here (SDL's
    // renderer is this thread's).
    if (art_ && art_->Enabled()) {
        // Each call writes only its own element of arts, so no lock is needed here.
        ParallelFor(arts.size(), [&](size_t i) {
            if (!arts[i].svg.empty()) arts[i].kept = art_->Find(arts[i].svg, arts[i].w, arts[i].h);
        });
        for (Art& a : arts) {
            if (!a.kept) continue;
            a.tex =
                SDL_CreateTexture(sdl_, a.kept->format, SDL_TEXTUREACCESS_STREAMING, a.kept->w, a.kept->h);
            // The texture stays locked while workers write through px and pitch, and is unlocked
            // in the final loop. If it can't be made or locked, kept is dropped and the picture is
            // rasterised like the others.
            if (a.tex && SDL_LockTexture(a.tex, nullptr, &a.px, &a.pitch) != 0) {
                SDL_DestroyTexture(a.tex);
                a.tex = nullptr;
            }
            if (!a.tex) a.kept.reset();
        }
    }
    std::vector<Piece> pieces;
    for (size_t index = 0; index < arts.size(); ++index) {
        Art& a = arts[index];
        if (a.kept) continue;
        if (cores >= kBandedCores && int64_t{a.w} * a.h >= kBandedPixels) {
            // A band a core.
            const int rows =
                std::max(kMinBandRows, (a.h + static_cast<int>(cores) - 1) / static_cast<int>(cores));
            // With 8 cores and 1000 rows, an even share of 125 is raised to 128, giving bands at
            // 0, 128 and so on to 896, the last with 104 rows.
            for (int y0 = 0; y0 < a.h; y0 += rows) {
                pieces.push_back({index, y0, std::min(rows, a.h - y0), a.bands.size(), nullptr, {}});
                a.bands.push_back(nullptr);
            }
        } else {
            pieces.push_back({index, 0, 0, 0, nullptr, {}});
        }
    }
    // Kept pictures decoded and the others rasterised, together.
    ParallelFor(arts.size() + pieces.size(), [&](size_t i) {
        // Indices below arts.size() are kept pictures to decode; the rest, less that offset, are
        // pieces to rasterise.
        if (i < arts.size()) {
            Art& a = arts[i];
            if (a.kept) a.decoded = a.kept->Pixels(a.px, a.pitch);
            return;
        }
        Piece& p = pieces[i - arts.size()];
        const Art& a = arts[p.art];
        if (a.svg.empty()) return;
        p.made = p.rows > 0 ? SvgRaster::Rows(a.svg, a.size, a.bucket, p.y0, p.rows, p.err)
                            : SvgRaster::Whole(a.svg, a.size, a.bucket, p.err);
    });
    std::vector<std::string> errs(arts.size());
    for (Piece& p : pieces) {
        Art& a = arts[p.art];
        // Only the first failure of a picture is remembered, since its bands may each report one.
        if (!p.made && errs[p.art].empty()) errs[p.art] = p.err.empty() ? "can't read it" : p.err;
        if (p.rows > 0)
            a.bands[p.band] = p.made;
        else
            a.made = p.made;
    }
    for (size_t i = 0; i < arts.size(); ++i) {
        Art& a = arts[i];
        const Noted& n = jobs[i];
        if (a.tex) {
            SDL_UnlockTexture(a.tex);
            // The key may have been filled since it was noted, so it is looked up again before
            // inserting; a spare texture is destroyed.
            if (a.decoded && !entries_.count(n.key)) {
                Insert(n.src, n.key, a.tex, frame);
                continue;
            }
            SDL_DestroyTexture(a.tex);
            if (a.decoded) continue;
            // A damaged file: made again, and kept again over it.
            a.made = SvgRaster::Whole(a.svg, a.size, a.bucket, errs[i]);
        }
        if (!a.bands.empty()) a.made = Stitch(a.bands, a.w, a.h);
        if (!a.made && !a.bands.empty() && !a.svg.empty())
            a.made = SvgRaster::Whole(a.svg, a.size, a.bucket, errs[i]);
        if (!a.made) {
            n.src->MarkBroken("can't decode " + n.src->File() + ": " + errs[i]);
            continue;
        }
        // Kept where it is asked for: SDL_image may make it a little smaller, keeping the SVG's shape.
        if (art_) art_->Keep(a.svg, *a.made, {}, {a.w, a.h});
        // Keeping comes before this point because both ways on from here give up the surface.
        if (entries_.count(n.key)) {
            SDL_FreeSurface(a.made);
            continue;
        }
        Insert(n.src, n.key, a.made, frame);
    }
    return true;
}

// Bands must be in order from the top and the list not empty, as the first one sets the format.
// They are freed even when no whole picture can be made.
SDL_Surface* SpriteCache::Stitch(std::vector<SDL_Surface*>& bands, int w, int h) {
    SDL_Surface* whole = nullptr;
    bool ok = std::all_of(bands.begin(), bands.end(), [&](SDL_Surface* b) {
        return b && b->w == w && b->format->BytesPerPixel == 4 &&
               b->format->format == bands[0]->format->format;
    });
    if (ok) whole = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, bands[0]->format->format);
    int y = 0;
    for (SDL_Surface* b : bands) {
        // Copied row by row because the two surfaces may have different pitches; rows past the
        // height are left out.
        if (whole && b)
            for (int r = 0; r < b->h && y + r < h; ++r)
                std::memcpy(static_cast<uint8_t*>(whole->pixels) + static_cast<size_t>(y + r) * whole->pitch,
                            static_cast<const uint8_t*>(b->pixels) + static_cast<size_t>(r) * b->pitch,
                            static_cast<size_t>(w) * 4);
        if (b) y += b->h;
        SDL_FreeSurface(b);
    }
    bands.clear();
    return whole;
}

// Sources that are gone lose their textures whatever the total. With 40 MiB held and 32 to keep,
// the least recently used go until the total is 32 or less. Textures used in this frame are not
// candidates, so the total may stay above the limit.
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
        // Found without a check: the keys were taken from this map above, and each is erased only
        // here.
        auto it = entries_.find(key);
        Destroy(it->second);
        entries_.erase(it);
    }
}

}  // namespace engine
