#pragma once

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A texture resampled once to exactly the size it is drawn at, and the parts of it that hold any colour.
// The software renderer scales and blends every pixel of a scaled texture each frame, transparent or not;
// drawing the fitted copy's coloured parts one to one paints the same picture for a fraction of the work
// (a see-through pixel blended is the pixel that was there).
struct TextureFit {
    SDL_Texture* tex = nullptr;  // owned
    int w = 0, h = 0;
    // In the copy's pixels, together every pixel that isn't clear: `solid` the parts opaque all over, which
    // are copied without blending (blending an opaque pixel gives that pixel), `parts` the rest.
    std::vector<SDL_Rect> parts;
    std::vector<SDL_Rect> solid;

    // The copy of `src` at w x h with `tint` worked in (the software renderer's tinted blits are slow too),
    // or nothing (tex null) if the renderer can't make one. Drawn blended, untinted.
    // The copy is in `format` (CopyFormat of the picture it is drawn into).
    // `pixels`, if given, gets the copy's pixels (in the texture's format) to keep.
    static TextureFit Make(SDL_Renderer* sdl, SDL_Texture* src, int w, int h, SDL_Color tint,
                           uint32_t format = SDL_PIXELFORMAT_RGBA32, std::vector<uint32_t>* pixels = nullptr);
    // The format of copies drawn into a picture of `target` format: the same, so that an opaque part is
    // copied as it is and a see-through one blended without converting; with alpha added where the
    // picture has none (a window's XRGB). RGBA for anything else.
    static uint32_t CopyFormat(uint32_t target);
    // The pixels of `src` drawn at w x h with `tint` onto clear, RGBA32 into `px`; false if the renderer
    // can't.
    static bool Read(SDL_Renderer* sdl, SDL_Texture* src, int w, int h, SDL_Color tint,
                     std::vector<uint32_t>& px);
    // RGBA32 pixels `px` turned into `format` in place; false (and `px` left as it was) if SDL can't.
    static bool Convert(std::vector<uint32_t>& px, int w, int h, uint32_t format);
    // Rectangles of rows and columns, 16 pixels at a time, that hold every pixel with alpha above 0.
    static std::vector<SDL_Rect> Parts(const std::vector<uint32_t>& rgba, int w, int h);
    // The same cells in two: those with every pixel opaque, and the others that aren't clear.
    static void Split(const std::vector<uint32_t>& rgba, int w, int h, std::vector<SDL_Rect>& seeThrough,
                      std::vector<SDL_Rect>& solid);
};

}  // namespace engine
