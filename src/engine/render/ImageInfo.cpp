/*
 * Reads a picture's width and height from the leading bytes of a PNG or from the opening tag of an
 * SVG, decoding nothing. PngSize looks at fixed offsets; SvgSize cuts the tag out of the text,
 * takes its attributes with Attribute and turns them into numbers with Length, falling back to the
 * viewBox. Input that yields no positive size gives an empty result.
 */
#include "engine/render/ImageInfo.h"

#include <charconv>
#include <cstring>

namespace engine {
namespace {

uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The value of attribute `name` inside one tag, or nothing.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // A blank must come before the name, so a search for "width" passes over "stroke-width".
        const bool boundary = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' || tag[at - 1] == '\n' ||
                                         tag[at - 1] == '\r');
        size_t p = at + name.size();
        while (p < tag.size() && (tag[p] == ' ' || tag[p] == '\t')) ++p;
        if (boundary && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && (tag[p] == ' ' || tag[p] == '\t')) ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                const char quote = tag[p];
                const size_t end = tag.find(quote, p + 1);
                if (end == std::string_view::npos) return std::nullopt;
                return tag.substr(p + 1, end - p - 1);
            }
        }
        // Not the attribute itself but part of a longer name or of some value, so the search goes
        // on past it.
        at += name.size();
    }
    return std::nullopt;
}

// A length in px or without unit; percentages and other units are not sizes we can use.
std::optional<float> Length(std::string_view v) {
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    float out = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // Written as !(out > 0) so that NaN, which from_chars can parse, is turned away along with
    // zero and negatives.
    if (ec != std::errc() || !(out > 0)) return std::nullopt;
    std::string_view unit(p, static_cast<size_t>(v.data() + v.size() - p));
    while (!unit.empty() && unit.back() == ' ') unit.remove_suffix(1);
    if (unit.empty() || unit == "px") return out;
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> PngSize(std::span<const unsigned char> bytes) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach the end of the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then two sides of 4 bytes.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0) return std::nullopt;
    if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    const uint32_t w = BigEndian32(bytes.data() + 16), h = BigEndian32(bytes.data() + 20);
    if (w == 0 || h == 0 || w > 65535 || h > 65535) return std::nullopt;
    return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

std::optional<Vec2> SvgSize(std::string_view text) {
    size_t start = 0;
    // Skip "<svg" inside comments or the XML prologue by requiring a tag boundary after it.
    for (;;) {
        start = text.find("<svg", start);
        if (start == std::string_view::npos) return std::nullopt;
        const size_t after = start + 4;
        if (after < text.size() && (text[after] == ' ' || text[after] == '\t' || text[after] == '\n' ||
                                    text[after] == '\r' || text[after] == '>'))
            break;
        start = after;
    }
    const size_t end = text.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view tag = text.substr(start, end - start);

    // A side given as "100%" stays empty here, so the viewBox can still supply it.
    std::optional<float> w, h;
    if (auto a = Attribute(tag, "width")) w = Length(*a);
    if (auto a = Attribute(tag, "height")) h = Length(*a);
    if (w && h) return Vec2{*w, *h};

    if (auto vb = Attribute(tag, "viewBox")) {
        float v[4] = {0, 0, 0, 0};
        std::string_view rest = *vb;
        for (float& f : v) {
            while (!rest.empty() && (rest.front() == ' ' || rest.front() == ',')) rest.remove_prefix(1);
            auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), f);
            // Fewer than four readable numbers give no size at all, even when one side is known.
            if (ec != std::errc()) return std::nullopt;
            rest.remove_prefix(static_cast<size_t>(p - rest.data()));
        }
        if (v[2] > 0 && v[3] > 0) {
            // One given side keeps the viewBox's aspect.
            if (w) return Vec2{*w, *w * v[3] / v[2]};
            // With a height of 50 and a viewBox of "0 0 200 100", the width is 50 * 200 / 100 =
            // 100.
            if (h) return Vec2{*h * v[2] / v[3], *h};
            return Vec2{v[2], v[3]};
        }
    }
    return std::nullopt;
}

}  // namespace engine
