/*
 * Loads picture files into RGBA32 surfaces, resizes them and counts their opaque pixels.
 * LoadPicture first loads at the file's own size, which gives the declared size, and then again or
 * stretched when a scale is asked for. LoadFitted starts from that result and only ever makes it
 * smaller. SVGs are rasterised from the file at each new size, while bitmaps are stretched from
 * the pixels already loaded.
 */
#include "Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace artpreview {
namespace {

bool IsSvg(const std::string& file) {
    return file.size() >= 4 && SDL_strcasecmp(file.c_str() + file.size() - 4, ".svg") == 0;
}

// Takes ownership of s: it is either handed back as it is or freed once the converted copy exists.
Surface ToRgba(SDL_Surface* s) {
    if (!s) return nullptr;
    Surface owned(s);
    if (s->format->format == SDL_PIXELFORMAT_RGBA32) return owned;
    return Surface(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
}

Surface LoadSvgSized(const std::string& file, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    Surface s = ToRgba(IMG_LoadSizedSVG_RW(rw, w, h));
    // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here, whether or not the load
    // worked.
    SDL_RWclose(rw);
    return s;
}

Surface Stretch(SDL_Surface* src, int w, int h) {
    Surface out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return nullptr;
    // The linear stretch needs 32-bit surfaces of one format, which ToRgba ensures for the source.
    if (SDL_SoftStretchLinear(src, nullptr, out.get(), nullptr) != 0) return nullptr;
    return out;
}

}  // namespace

Picture LoadPicture(const std::string& file, double scale) {
    Picture p;
    p.surface = ToRgba(IMG_Load(file.c_str()));
    if (!p.surface) {
        p.error = std::string("does not load: ") + IMG_GetError();
        return p;
    }
    p.declaredW = p.surface->w;
    p.declaredH = p.surface->h;
    if (scale != 1.0) {
        // A side never rounds down to 0: 3 pixels at scale 0.1 give 0, raised to 1.
        const int w = std::max(1, static_cast<int>(std::lround(p.declaredW * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(p.declaredH * scale)));
        Surface scaled = IsSvg(file) ? LoadSvgSized(file, w, h) : Stretch(p.surface.get(), w, h);
        if (!scaled) {
            p.error = std::string("does not load at ") + std::to_string(w) + "x" + std::to_string(h) + ": " +
                      SDL_GetError();
            p.surface.reset();
            return p;
        }
        p.surface = std::move(scaled);
    }
    // The surface is kept, so callers can get an error and a picture together.
    if (OpaquePixels(p.surface.get()) == 0) p.error = "empty: no opaque pixel";
    return p;
}

Picture LoadFitted(const std::string& file, double scale, int maxW, int maxH) {
    Picture p = LoadPicture(file, scale);
    if (!p.surface) return p;
    const int w = p.surface->w, h = p.surface->h;
    if (w <= maxW && h <= maxH) return p;
    // The tighter side decides: 496x248 into 248x248 gives min(0.5, 1) = 0.5, so 248x124. The
    // declared size stays unchanged.
    const double fit = std::min(static_cast<double>(maxW) / w, static_cast<double>(maxH) / h);
    const int fw = std::max(1, static_cast<int>(w * fit)), fh = std::max(1, static_cast<int>(h * fit));
    // An SVG re-rasterised small shows what it really looks like at that size.
    Surface fitted = IsSvg(file) ? LoadSvgSized(file, fw, fh) : Stretch(p.surface.get(), fw, fh);
    if (fitted) p.surface = std::move(fitted);
    return p;
}

long OpaquePixels(SDL_Surface* s) {
    if (!s || s->format->format != SDL_PIXELFORMAT_RGBA32) return 0;
    long n = 0;
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, since they may be padded beyond w * 4 bytes. Alpha is the
        // fourth byte of each RGBA32 pixel.
        const Uint8* row = static_cast<const Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) n += row[x * 4 + 3] >= 128;
    }
    return n;
}

Surface NewCanvas(int w, int h, SDL_Color fill) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (s) SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, fill.r, fill.g, fill.b, fill.a));
    return s;
}

}  // namespace artpreview
