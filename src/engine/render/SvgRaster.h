#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine {

// SVG art rasterised through SDL_image. Reads nothing but its arguments, so any thread may call it.
class SvgRaster {
public:
    // The picture size for an SVG of intrinsic `size` rasterised with its longer side `longSide` pixels.
    static Vec2 PictureSize(Vec2 size, int longSide);
    // The whole picture at PictureSize(size, longSide); null with the reason in `err`.
    static SDL_Surface* Whole(std::string_view svg, Vec2 size, int longSide, std::string& err);
    // Only the rows [y0, y0 + rows) of that picture, drawn alone: the root element gets a viewBox of just
    // that band at the whole picture's scale, so several threads can make one large picture.
    static SDL_Surface* Rows(std::string_view svg, Vec2 size, int longSide, int y0, int rows,
                             std::string& err);
    // The SVG text with its root element set to draw that band; empty without a usable root element.
    static std::string BandSvg(std::string_view svg, Vec2 size, int longSide, int y0, int rows);
};

}  // namespace engine
