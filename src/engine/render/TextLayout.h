#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Splits text into lines no wider than maxWidth (0: no limit): at newlines, after spaces, and between
// Chinese characters, never putting closing punctuation ("，", "！") at the start of a line nor an opening
// bracket at the end. A word longer than a whole line is broken anywhere. `measure` gives a string's width.
std::vector<std::string> BreakLines(std::string_view text, int maxWidth,
                                    const std::function<int(std::string_view)>& measure);

}  // namespace engine
