/*
 * Breaks text into lines that fit a width, as judged by the caller's `measure`. The text is first
 * cut at newlines; each paragraph is then decoded into code points, as many as fit are taken, and
 * the cut backs up to the nearest place where the rules allow a break. Byte offsets are kept
 * beside the code points, so the rules see characters while the lines are cut from the original
 * bytes.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

struct Unit {
    size_t begin, end;  // bytes
    char32_t cp;
};

// Malformed input isn't refused: a stray byte or a sequence cut off by the end becomes a unit of
// one byte, so the units cover all of `s` without gaps.
std::vector<Unit> Decode(std::string_view s) {
    std::vector<Unit> out;
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (i + len > s.size()) len = 1;
        // The mask keeps the lead byte's payload and each further byte adds six bits: E4 B8 AD
        // gives 4, then 0x138, then 0x4E2D.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back({i, i + len, cp});
        i += len;
    }
    return out;
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool NoLineStart(char32_t c) {
    static constexpr std::u32string_view kSet = U"，。！？、；：）》」』】〕…—～”’,.!?;:)%％";
    return kSet.find(c) != std::u32string_view::npos;
}

bool NoLineEnd(char32_t c) {
    static constexpr std::u32string_view kSet = U"（《「『【〔“‘(";
    return kSet.find(c) != std::u32string_view::npos;
}

// May a line break fall just before unit k?
bool BreakBefore(const std::vector<Unit>& u, size_t k) {
    if (k == 0 || k >= u.size()) return false;
    const char32_t prev = u[k - 1].cp, cur = u[k].cp;
    // Tested first, so these bans win over the permissions below, even next to a space or a wide
    // character.
    if (NoLineStart(cur) || NoLineEnd(prev)) return false;
    if (IsSpace(prev) != IsSpace(cur)) return true;  // around a run of spaces, which the break drops
    return IsWide(prev) || IsWide(cur);
}

void BreakParagraph(std::string_view p, int maxWidth, const std::function<int(std::string_view)>& measure,
                    std::vector<std::string>& out) {
    const auto u = Decode(p);
    auto text = [&](size_t a, size_t b) {  // units [a, b)
        if (a >= b) return std::string_view{};
        return p.substr(u[a].begin, u[b - 1].end - u[a].begin);
    };
    // Trailing spaces are trimmed, so a paragraph of nothing but spaces becomes one empty line.
    auto push = [&](size_t a, size_t b) {
        while (b > a && IsSpace(u[b - 1].cp)) --b;
        out.emplace_back(text(a, b));
    };
    size_t start = 0;
    while (start < u.size()) {
        // The first unit is taken unmeasured: every line moves on by at least one, even if
        // maxWidth is narrower than a character.
        size_t end = start + 1;
        while (end < u.size() && measure(text(start, end + 1)) <= maxWidth) ++end;
        if (end >= u.size()) {
            push(start, u.size());
            return;
        }
        // end is the first unit that does not fit; break at the last chance at or before it.
        size_t cut = end;
        while (cut > start && !BreakBefore(u, cut)) --cut;
        if (cut == start) cut = end;  // one word longer than the line
        push(start, cut);
        // Spaces at a break belong to neither line. Those that open the paragraph stay, as this
        // runs only after a cut.
        start = cut;
        while (start < u.size() && IsSpace(u[start].cp)) ++start;
    }
}

}  // namespace

std::vector<std::string> BreakLines(std::string_view text, int maxWidth,
                                    const std::function<int(std::string_view)>& measure) {
    std::vector<std::string> out;
    size_t at = 0;
    for (;;) {
        const size_t nl = text.find('\n', at);
        std::string_view para =
            text.substr(at, nl == std::string_view::npos ? std::string_view::npos : nl - at);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        // An empty paragraph still gives a line, which keeps blank lines in the text.
        if (maxWidth <= 0 || para.empty())
            out.emplace_back(para);
        else
            BreakParagraph(para, maxWidth, measure, out);
        // Checked after the paragraph is added, so "a\n" gives "a" and an empty line, and empty
        // text gives one empty line.
        if (nl == std::string_view::npos) break;
        at = nl + 1;
    }
    return out;
}

}  // namespace engine
