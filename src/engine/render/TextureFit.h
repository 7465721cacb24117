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
    std::vector<SDL_Rect> parts;  // in the copy's pixels; together they hold every pixel that isn't clear

    // The copy of `src` at w x h with `tint` worked in (the software renderer's tinted blits are slow too),
    // or nothing (tex null) if the renderer can't make one. Drawn blended, untinted.
    static TextureFit Make(SDL_Renderer* sdl, SDL_Texture* src, int w, int h, SDL_Color tint);
    // Rectangles of rows and columns, 16 pixels at a time, that hold every pixel with alpha above 0.
    static std::vector<SDL_Rect> Parts(const std::vector<uint32_t>& rgba, int w, int h);
};

}  // namespace engine
