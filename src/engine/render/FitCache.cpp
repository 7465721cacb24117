/*
 * Makes, keeps and frees pictures derived from tracked textures, so that a steady draw can copy
 * pixels one to one. Track opens a texture's entry, and the lookups answer null without one. Get
 * counts the frames a size and tint is drawn and then loads or makes the copy; Over builds on a
 * copy Get already holds. Mapped counts the same way for mapped quads, whose pixels the caller
 * makes and passes to KeepMapped. Keyed textures also go through the art store, under keys that
 * name the tint and the pixel formats. Evict drops what has gone unused, Forget a whole entry.
 */
#include "engine/render/FitCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/render/ArtCache.h"

namespace engine {
namespace {
// Puts red in the top byte and alpha in the lowest, so opaque red is ff0000ff. The value is
// compared in memory and printed into store keys, so another order would leave kept copies
// unfound.
uint32_t Pack(SDL_Color c) {
    return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 |
           static_cast<uint32_t>(c.b) << 8 | c.a;
}

// A copy's parts and solid parts as kept beside its pixels: a count, then the rectangles, for each.
std::vector<uint8_t> PackParts(const TextureFit& fit) {
    // The layout must match UnpackParts: parts first, then solid. With two parts and one solid
    // rectangle that is 4 + 32 + 4 + 16 = 56 bytes, in the machine's own byte order.
    std::vector<uint8_t> out;
    for (const auto* rects : {&fit.parts, &fit.solid}) {
        const uint32_t n = static_cast<uint32_t>(rects->size());
        const auto* p = reinterpret_cast<const uint8_t*>(&n);
        out.insert(out.end(), p, p + sizeof n);
        const auto* r = reinterpret_cast<const uint8_t*>(rects->data());
        out.insert(out.end(), r, r + rects->size() * sizeof(SDL_Rect));
    }
    return out;
}

// Reads back what PackParts wrote, and returns false for lists cut short, bytes left over or a
// rectangle outside the copy. fit.w and fit.h must be set before the call, as the bounds are
// checked against them. On false, fit may be partly filled and is to be dropped.
bool UnpackParts(const std::vector<uint8_t>& in, TextureFit& fit) {
    size_t at = 0;
    for (auto* rects : {&fit.parts, &fit.solid}) {
        uint32_t n = 0;
        if (in.size() - at < sizeof n) return false;
        std::memcpy(&n, in.data() + at, sizeof n);
        at += sizeof n;
        // Divides the bytes left instead of multiplying n, so a huge count can't overflow, and is
        // refused before resize asks for memory.
        if ((in.size() - at) / sizeof(SDL_Rect) < n) return false;
        rects->resize(n);
        if (n) std::memcpy(rects->data(), in.data() + at, n * sizeof(SDL_Rect));  // an empty list has no data
        at += n * sizeof(SDL_Rect);
    }
    const auto inside = [&](const SDL_Rect& r) {
        return r.x >= 0 && r.y >= 0 && r.w >= 0 && r.h >= 0 && r.x + r.w <= fit.w && r.y + r.h <= fit.h;
    };
    return at == in.size() && std::all_of(fit.parts.begin(), fit.parts.end(), inside) &&
           std::all_of(fit.solid.begin(), fit.solid.end(), inside);
}
}  // namespace

// Frees the copies but not the tracked textures, which belong to whoever made them. SDL destroys a
// renderer's textures along with it, so the cache has to go before its renderer.
FitCache::~FitCache() {
    for (auto& [tex, e] : byTexture_) Free(e);
}

void FitCache::Free(Entry& e) {
    for (Copy& c : e.copies) Free(c);
    for (MappedCopy& m : e.mapped)
        if (m.fit.tex) SDL_DestroyTexture(m.fit.tex);
    e.copies.clear();
    e.mapped.clear();
}

void FitCache::Free(Copy& c) {
    if (c.fit.tex) SDL_DestroyTexture(c.fit.tex);
    if (c.over.tex) SDL_DestroyTexture(c.over.tex);
    // Back to the empty state, so freeing the copy a second time destroys nothing.
    c.fit = {};
    c.over = {};
    c.overTried = false;
}

void FitCache::Track(SDL_Texture* tex, std::string key) {
    // Tracking a texture again replaces its key and leaves the copies it has.
    if (tex) byTexture_.try_emplace(tex).first->second.key = std::move(key);
}

// Adds tint and copy format to the texture's key; the size is left out, since the store takes it
// separately. Opaque white gives " fit ffffffff " and then the format's number.
std::string FitCache::StoreKey(const Entry& e, uint32_t tint) const {
    char extra[48];
    std::snprintf(extra, sizeof extra, " fit %08x %u", tint, format_);
    return e.key + extra;
}

TextureFit FitCache::Load(const std::string& key, int w, int h) const {
    TextureFit fit;
    if (!store_ || key.empty()) return fit;
    const auto kept = store_->Find(key, w, h);
    // The store may answer with a picture smaller than asked; a copy has to fit its draw to the
    // pixel, so that counts as a miss.
    if (!kept || kept->w != w || kept->h != h) return fit;
    fit.w = w;
    fit.h = h;
    if (!UnpackParts(kept->extra, fit)) return {};
    // Streaming, so that it can be locked and the pixels decoded straight into it, without a
    // surface in between.
    SDL_Texture* t = SDL_CreateTexture(sdl_, kept->format, SDL_TEXTUREACCESS_STREAMING, w, h);
    void* px = nullptr;
    int pitch = 0;
    bool ok = t && SDL_LockTexture(t, nullptr, &px, &pitch) == 0;
    if (ok) {
        ok = kept->Pixels(px, pitch);
        SDL_UnlockTexture(t);
    }
    // Decoding can fail halfway with some rows already written, so the texture is thrown away and
    // the caller sees a plain miss.
    if (!ok) {
        if (t) SDL_DestroyTexture(t);
        return {};
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    fit.tex = t;
    return fit;
}

void FitCache::Forget(SDL_Texture* tex) {
    auto it = byTexture_.find(tex);
    if (it == byTexture_.end()) return;
    Free(it->second);
    byTexture_.erase(it);
}

// The pointer returned points into the entry's list: a later Get that adds a copy for this
// texture, Evict or Forget can leave it dangling, so it is for use at once.
const TextureFit* FitCache::Get(SDL_Texture* tex, int w, int h, SDL_Color tint, int64_t frame) {
    if (w <= 0 || h <= 0 || static_cast<int64_t>(w) * h > kMaxPixels) return nullptr;
    auto t = byTexture_.find(tex);
    if (t == byTexture_.end()) return nullptr;
    Entry& e = t->second;
    std::vector<Copy>& copies = e.copies;
    const uint32_t key = Pack(tint);
    auto it = std::find_if(copies.begin(), copies.end(),
                           [&](const Copy& c) { return c.w == w && c.h == h && c.tint == key; });
    if (it == copies.end()) {
        // Makes room before adding, so the list stays within its limit; the copy drawn longest ago
        // goes.
        if (copies.size() >= kMaxCopiesPerTexture) {
            auto oldest = std::min_element(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
                return a.lastFrame < b.lastFrame;
            });
            Free(*oldest);
            copies.erase(oldest);
        }
        Copy fresh;
        fresh.w = w;
        fresh.h = h;
        fresh.tint = key;
        fresh.fit = e.key.empty() ? TextureFit{} : Load(StoreKey(e, key), w, h);
        // A copy loaded from the store counts as tried, so it is returned from this first draw and
        // not made again. After a miss the streak decides.
        fresh.tried = fresh.fit.tex != nullptr;
        copies.push_back(std::move(fresh));
        it = copies.end() - 1;
    }
    Copy& c = *it;
    // Several draws in one frame count once, and a skipped frame starts again at 1. Drawn in
    // frames 10, 11 and 12 the streak reaches 3 and the copy is made in frame 12.
    if (c.lastFrame != frame) c.streak = c.lastFrame == frame - 1 ? c.streak + 1 : 1;
    c.lastFrame = frame;
    if (!c.tried && c.streak >= kSteadyFrames) {
        // Set before the attempt, so that a failed copy isn't attempted again each frame while the
        // entry lives.
        c.tried = true;
        std::vector<uint32_t> px;
        // The pixels are asked for just when the store will keep them, which spares filling px
        // otherwise.
        c.fit = TextureFit::Make(sdl_, tex, w, h, tint, format_, store_ && !e.key.empty() ? &px : nullptr);
        Uint32 format = 0;
        if (!px.empty() && SDL_QueryTexture(c.fit.tex, &format, nullptr, nullptr, nullptr) == 0)
            if (SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, format)) {
                store_->Keep(StoreKey(e, key), *view, PackParts(c.fit));
                SDL_FreeSurface(view);
            }
    }
    return c.fit.tex ? &c.fit : nullptr;
}

// Finds a copy but makes none and doesn't mark it used: Get has to be called for the same size and
// tint to create it and keep it from Evict.
const TextureFit* FitCache::Over(SDL_Texture* tex, int w, int h, SDL_Color tint, SDL_Color under) {
    auto t = byTexture_.find(tex);
    if (t == byTexture_.end()) return nullptr;
    const uint32_t key = Pack(tint), colour = Pack(under);
    for (Copy& c : t->second.copies) {
        if (c.w != w || c.h != h || c.tint != key || !c.fit.tex) continue;
        // The laid-over copy spares only the blending of the see-through parts, for a picture as large
        // again to make or read: a copy mostly opaque (a backdrop) is drawn as it is.
        int64_t seeThrough = 0;
        for (const SDL_Rect& r : c.fit.parts) seeThrough += int64_t{r.w} * r.h;
        // For a 100 x 100 copy the see-through parts must cover at least 2500 pixels: 2499 * 4 is
        // less than 10000.
        if (seeThrough * kOverShare < int64_t{c.w} * c.h) return nullptr;
        // One colour is held per copy, so a new colour replaces the old picture. A failure is
        // remembered too, until the colour changes or the copy is freed.
        if (!c.overTried || c.overColour != colour) {
            if (c.over.tex) SDL_DestroyTexture(c.over.tex);
            c.over = MakeOver(t->second, c, under);
            c.overColour = colour;
            c.overTried = true;
        }
        return c.over.tex ? &c.over : nullptr;
    }
    return nullptr;
}

TextureFit FitCache::MakeOver(const Entry& e, const Copy& c, SDL_Color under) const {
    char extra[48];
    std::snprintf(extra, sizeof extra, " over %08x %u", Pack(under), target_);
    // Stays empty for a texture without a key; Load then finds nothing, and Keep is skipped below.
    const std::string key = e.key.empty() ? "" : StoreKey(e, c.tint) + extra;
    if (TextureFit kept = Load(key, c.w, c.h); kept.tex) {
        // Load sets blending for fitted copies; this picture already contains its background, so
        // it is drawn without.
        SDL_SetTextureBlendMode(kept.tex, SDL_BLENDMODE_NONE);
        return kept;
    }
    // The copy's own pixels, in its own format, laid onto the colour in the picture's format by SDL's own
    // blits, in the order the copy is drawn: so the pixels are the very ones the draw would make.
    std::vector<uint32_t> px;
    if (!TextureFit::Read(sdl_, c.fit.tex, c.w, c.h, {255, 255, 255, 255}, px) ||
        !TextureFit::Convert(px, c.w, c.h, format_))
        return {};
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), c.w, c.h, 32, c.w * 4, format_);
    SDL_Surface* onto = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, target_);
    TextureFit over;
    if (from && onto) {
        SDL_FillRect(onto, nullptr, SDL_MapRGBA(onto->format, under.r, under.g, under.b, 255));
        for (const auto& [rects, mode] :
             {std::pair{&c.fit.solid, SDL_BLENDMODE_NONE}, std::pair{&c.fit.parts, SDL_BLENDMODE_BLEND}}) {
            SDL_SetSurfaceBlendMode(from, mode);
            for (SDL_Rect r : *rects) {
                // SDL writes the clipped rectangle back into the target one, so it gets a
                // rectangle of its own.
                SDL_Rect to = r;
                SDL_BlitSurface(from, &r, onto, &to);
            }
        }
        over.tex = SDL_CreateTextureFromSurface(sdl_, onto);
        over.w = c.w;
        over.h = c.h;
        over.parts = c.fit.parts;
        over.solid = c.fit.solid;
        if (over.tex) {
            SDL_SetTextureBlendMode(over.tex, SDL_BLENDMODE_NONE);
            if (store_ && !key.empty()) store_->Keep(key, *onto, PackParts(over));
        }
    }
    SDL_FreeSurface(from);
    SDL_FreeSurface(onto);
    return over;
}

const Texels* FitCache::Pixels(SDL_Texture* tex, int64_t frame) {
    auto t = byTexture_.find(tex);
    if (t == byTexture_.end()) return nullptr;
    Entry& e = t->second;
    e.texelsFrame = frame;
    if (!e.texelsTried) {
        // Marks the attempt before reading, so a texture that can't be read is not read again at
        // each call. Evict clears the mark, which allows a new attempt later.
        e.texelsTried = true;
        int w = 0, h = 0;
        if (SDL_QueryTexture(tex, nullptr, nullptr, &w, &h) == 0 &&
            TextureFit::Read(sdl_, tex, w, h, {255, 255, 255, 255}, e.texels.px)) {
            e.texels.w = w;
            e.texels.h = h;
            // In the copies' format, so that a mapped picture is copied as it is too.
            if (TextureFit::Convert(e.texels.px, w, h, format_)) e.texels.format = format_;
        }
    }
    return e.texels.w > 0 ? &e.texels : nullptr;
}

// Adds an entry for an unknown key even though it has no picture yet, because the streak is
// counted there. KeepMapped ignores keys without an entry, so Mapped comes first.
const TextureFit* FitCache::Mapped(SDL_Texture* tex, const MapKey& key, int64_t frame) {
    auto t = byTexture_.find(tex);
    if (t == byTexture_.end()) return nullptr;
    std::vector<MappedCopy>& list = t->second.mapped;
    auto m = std::find_if(list.begin(), list.end(), [&](const MappedCopy& x) { return x.key == key; });
    if (m == list.end()) {
        if (list.size() >= kMaxMappedPerTexture) {
            auto oldest = std::min_element(list.begin(), list.end(), [](const auto& a, const auto& b) {
                return a.lastFrame < b.lastFrame;
            });
            if (oldest->fit.tex) SDL_DestroyTexture(oldest->fit.tex);
            list.erase(oldest);
        }
        m = list.insert(list.end(), MappedCopy{});
        m->key = key;
    }
    if (m->lastFrame != frame) {
        m->streak = m->lastFrame == frame - 1 ? m->streak + 1 : 1;
        m->lastFrame = frame;
    }
    return m->fit.tex ? &m->fit : nullptr;
}

void FitCache::KeepMapped(SDL_Texture* tex, const MapKey& key, const uint32_t* px, uint32_t format,
                          bool upright) {
    auto t = byTexture_.find(tex);
    if (t == byTexture_.end()) return;
    std::vector<MappedCopy>& list = t->second.mapped;
    auto m = std::find_if(list.begin(), list.end(), [&](const MappedCopy& x) { return x.key == key; });
    if (m == list.end() || m->tried || (!upright && m->streak < kSteadyFrames)) return;
    // Set ahead of the checks below, so a quad too large or a texture SDL won't create is given up
    // on until its entry is evicted.
    m->tried = true;
    const int w = key.w, h = key.h;
    if (w <= 0 || h <= 0 || static_cast<int64_t>(w) * h > kMaxPixels) return;
    SDL_Texture* copy = SDL_CreateTexture(sdl_, format, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!copy) return;
    SDL_UpdateTexture(copy, nullptr, px, w * 4);
    m->fit.tex = copy;
    m->fit.w = w;
    m->fit.h = h;
    // Split reads alpha as each pixel's fourth byte; in another layout the picture is blended whole.
    int bpp = 0;
    uint32_t r = 0, g = 0, b = 0, a = 0, fourth = 0;
    // Builds the mask of the byte at offset 3 as this machine reads it: ff000000 on little-endian,
    // 000000ff on big-endian. Comparing it with the format's alpha mask shows whether Split can be
    // used.
    std::memset(reinterpret_cast<uint8_t*>(&fourth) + 3, 0xff, 1);
    if (SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &a) && a == fourth)
        TextureFit::Split(std::vector<uint32_t>(px, px + static_cast<size_t>(w) * h), w, h, m->fit.parts,
                          m->fit.solid);
    else
        m->fit.parts = {{0, 0, w, h}};
}

// Evict(10) frees what was last used in frame 9 and keeps what was used in frame 10. The lists
// hold bare texture pointers, so each predicate destroys the texture before its element is erased.
// The entry itself stays, so the texture remains tracked.
void FitCache::Evict(int64_t frame) {
    for (auto& [tex, e] : byTexture_) {
        std::erase_if(e.mapped, [frame](MappedCopy& m) {
            if (m.lastFrame >= frame) return false;
            if (m.fit.tex) SDL_DestroyTexture(m.fit.tex);
            return true;
        });
        std::erase_if(e.copies, [frame](Copy& c) {
            if (c.lastFrame >= frame) return false;
            Free(c);
            return true;
        });
        if (e.texelsTried && e.texelsFrame < frame) {
            e.texels = {};
            e.texelsTried = false;
        }
    }
}

size_t FitCache::LaidOver() const {
    size_t n = 0;
    for (const auto& [tex, e] : byTexture_)
        for (const Copy& c : e.copies) n += c.over.tex != nullptr;
    return n;
}

// Counts fitted copies that have a texture; entries still waiting or failed, and mapped pictures,
// are left out.
size_t FitCache::Copies() const {
    size_t n = 0;
    for (const auto& [tex, e] : byTexture_)
        for (const Copy& c : e.copies) n += c.fit.tex != nullptr;
    return n;
}

}  // namespace engine
