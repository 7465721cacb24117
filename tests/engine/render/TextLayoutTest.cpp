#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextLayout.h"

namespace {

using engine::BreakLines;

// Every character is 10 wide, whatever its bytes.
int Measure(std::string_view s) {
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n * 10;
}

TEST(TextLayout, BreaksAtSpacesAndBetweenChineseCharacters) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> want;
    } cases[] = {
        {"大声点！", 0, {"大声点！"}},
        {"大声点！", 40, {"大声点！"}},
        {"大声点", 20, {"大声", "点"}},
        {"大声点！", 30, {"大声", "点！"}},  // "！" never starts a line
        {"说话走路，大喊跳跃", 50, {"说话走路，", "大喊跳跃"}},
        {"对不起，我天真!", 40, {"对不起，", "我天真!"}},
        {"hello big world", 90, {"hello big", "world"}},
        {"hello world", 50, {"hello", "world"}},  // the space that overflows is dropped
        {"abcdefgh", 30, {"abc", "def", "gh"}},   // a word longer than the line breaks anywhere
        {"Go!Go!Go!", 40, {"Go!G", "o!Go", "!"}},
        {"我要跳\n不服", 100, {"我要跳", "不服"}},
        {"a\n\nb", 0, {"a", "", "b"}},
        {"好「吗」", 30, {"好", "「吗」"}},  // no opening bracket at a line's end
    };
    for (const auto& c : cases)
        EXPECT_EQ(BreakLines(c.text, c.width, Measure), c.want) << c.text << " @" << c.width;
}

}  // namespace
