#include "engine/render/FitCache.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {
uint32_t Pack(SDL_Color c) {
    return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 |
           static_cast<uint32_t>(c.b) << 8 | c.a;
}
}  // namespace

FitCache::~FitCache() {
    for (auto& [tex, e] : byTexture_)
        for (Copy& c : e.copies) Free(c);
}

void FitCache::Free(Copy& c) {
    if (c.fit.tex) SDL_DestroyTexture(c.fit.tex);
    c.fit = {};
}

void FitCache::Track(SDL_Texture* tex) {
    if (tex) byTexture_.try_emplace(tex);
}

void FitCache::Forget(SDL_Texture* tex) {
    auto it = byTexture_.find(tex);
    if (it == byTexture_.end()) return;
    for (Copy& c : it->second.copies) Free(c);
    byTexture_.erase(it);
}

const TextureFit* FitCache::Get(SDL_Texture* tex, int w, int h, SDL_Color tint, int64_t frame) {
    if (w <= 0 || h <= 0 || static_cast<int64_t>(w) * h > kMaxPixels) return nullptr;
    auto t = byTexture_.find(tex);
    if (t == byTexture_.end()) return nullptr;
    std::vector<Copy>& copies = t->second.copies;
    const uint32_t key = Pack(tint);
    auto it = std::find_if(copies.begin(), copies.end(),
                           [&](const Copy& c) { return c.w == w && c.h == h && c.tint == key; });
    if (it == copies.end()) {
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
        copies.push_back(std::move(fresh));
        it = copies.end() - 1;
    }
    Copy& c = *it;
    if (c.lastFrame != frame) c.streak = c.lastFrame == frame - 1 ? c.streak + 1 : 1;
    c.lastFrame = frame;
    if (!c.tried && c.streak >= kSteadyFrames) {
        c.tried = true;
        c.fit = TextureFit::Make(sdl_, tex, w, h, tint, format_);
    }
    return c.fit.tex ? &c.fit : nullptr;
}

const Texels* FitCache::Pixels(SDL_Texture* tex, int64_t frame) {
    auto t = byTexture_.find(tex);
    if (t == byTexture_.end()) return nullptr;
    Entry& e = t->second;
    e.texelsFrame = frame;
    if (!e.texelsTried) {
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

void FitCache::Evict(int64_t frame) {
    for (auto& [tex, e] : byTexture_) {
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

size_t FitCache::Copies() const {
    size_t n = 0;
    for (const auto& [tex, e] : byTexture_)
        for (const Copy& c : e.copies) n += c.fit.tex != nullptr;
    return n;
}

}  // namespace engine
