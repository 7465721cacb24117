#pragma once

#include <string>

namespace engine {

// The file of a font with Chinese glyphs, found through fontconfig (WenQuanYi Micro Hei first, then any
// font covering "大声点"). Empty when there is none.
std::string FindSystemCjkFont();

}  // namespace engine
