#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// Intrinsic sizes read from a file's header, without decoding or rasterising the picture.
// PNG: the IHDR chunk. SVG: the root element's width and height (px or unitless), else its viewBox.
std::optional<Vec2> PngSize(std::span<const unsigned char> bytes);
std::optional<Vec2> SvgSize(std::string_view text);

}  // namespace engine
