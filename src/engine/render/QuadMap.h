#pragma once

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A texture's pixels read back once, rows top to bottom, in a 32-bit format with alpha.
struct Texels {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    uint32_t format = SDL_PIXELFORMAT_RGBA32;
};

// Whether a quad (corners in order) is a parallelogram on screen and in the texture: a sprite moved,
// scaled, turned, skewed or mirrored, which MapQuad can draw.
bool IsParallelogram(const Vec2 (&pos)[4], const Vec2 (&uv)[4]);

// The whole pixels a quad touches, cut to `bounds`; empty when it misses them.
SDL_Rect QuadBounds(const Vec2 (&pos)[4], const SDL_Rect& bounds);

// The picture of a parallelogram quad over `region` (region.w x region.h pixels into `out`, rows top to
// bottom, in the texels' format): each pixel whose centre lies inside takes the nearest texel, tinted;
// the others are clear. The
// texel is found by stepping along the row, not by solving for each pixel, so a turned sprite costs a few
// additions a pixel instead of the triangle filler's divisions.
void MapQuad(const Texels& src, const Vec2 (&pos)[4], const Vec2 (&uv)[4], SDL_Color tint,
             const SDL_Rect& region, uint32_t* out);

}  // namespace engine
