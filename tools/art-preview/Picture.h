#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace artpreview {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A picture as the game gets it, converted to RGBA32 so pixels can be read directly.
struct Picture {
    Surface surface;    // null when loading failed
    int declaredW = 0;  // the size the file asks for (an SVG's width/height)
    int declaredH = 0;
    std::string error;  // why it failed, or why it is empty
};

// Loads an SVG or PNG through SDL_image. `scale` 1 is IMG_Load, the path the game takes at
// the art's intended size; other scales re-rasterise an SVG with IMG_LoadSizedSVG_RW.
Picture LoadPicture(const std::string& file, double scale);

// Loads at most `maxW` x `maxH`, keeping the aspect: SVGs are re-rasterised, bitmaps stretched.
Picture LoadFitted(const std::string& file, double scale, int maxW, int maxH);

// Pixels with alpha of at least 128.
long OpaquePixels(SDL_Surface* rgba);

Surface NewCanvas(int w, int h, SDL_Color fill);

}  // namespace artpreview
