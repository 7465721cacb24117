/*
 * Turns SVG text into SDL surfaces, either the whole picture or one horizontal band of it. Both
 * ways take their pixel size from PictureSize, so bands cut with the same size and long side line
 * up with the whole picture. For a band, the root's start tag is found, its viewBox or intrinsic
 * size is read, and its sizing attributes are replaced in a copy of the text. That copy then goes
 * through the same loader as a whole picture. No state is kept between calls.
 */
#include "engine/render/SvgRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "engine/render/ImageInfo.h"

namespace engine {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// [begin, end) of the root element's start tag, from "<svg" to before its '>'.
std::optional<std::pair<size_t, size_t>> RootTag(std::string_view text) {
    size_t start = 0;
    for (;;) {
        start = text.find("<svg", start);
        if (start == std::string_view::npos) return std::nullopt;
        const size_t after = start + 4;
        // A blank or '>' must follow the name, so a longer element name that merely begins with
        // "<svg" is passed over and the search goes on behind it.
        if (after < text.size() && (IsBlank(text[after]) || text[after] == '>')) break;
        start = after;
    }
    const size_t end = text.find('>', start);
    // A root closed at once with "/>" has no content to draw and counts as no root, like a tag
    // that never ends.
    if (end == std::string_view::npos || (end > start && text[end - 1] == '/')) return std::nullopt;
    return std::pair{start, end};
}

// Where attribute `name` stands in the tag, from its name to after its closing quote.
std::optional<std::pair<size_t, size_t>> Find(std::string_view tag, std::string_view name) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        size_t p = at + name.size();
        while (p < tag.size() && IsBlank(tag[p])) ++p;
        // The blank before and the '=' after make it a whole attribute: "width" isn't found inside
        // "stroke-width", where a '-' stands before it.
        if (at > 0 && IsBlank(tag[at - 1]) && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && IsBlank(tag[p])) ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                // The value ends at the same kind of quote that opened it, so the other kind may
                // stand inside.
                const size_t end = tag.find(tag[p], p + 1);
                if (end == std::string_view::npos) return std::nullopt;
                return std::pair{at, end + 1};
            }
        }
        at += name.size();
    }
    return std::nullopt;
}

// The root's viewBox, or its size as one at 0, 0.
std::optional<std::array<float, 4>> ViewBox(std::string_view text, std::string_view tag) {
    if (auto at = Find(tag, "viewBox")) {
        std::string_view rest = tag.substr(at->first, at->second - at->first);
        // Drops everything through the opening quote. The closing quote stays in `rest` and stops
        // the last number.
        rest.remove_prefix(std::min(rest.size(), rest.find_first_of("\"'") + 1));
        std::array<float, 4> v{};
        bool ok = true;
        for (float& f : v) {
            while (!rest.empty() && (IsBlank(rest.front()) || rest.front() == ',')) rest.remove_prefix(1);
            // from_chars skips no blanks itself, hence the loop before it, and it reads a '.' as
            // the decimal point in any locale.
            auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), f);
            ok = ok && ec == std::errc();
            if (!ok) break;
            rest.remove_prefix(static_cast<size_t>(p - rest.data()));
        }
        // BandSvg divides by the width and height, so a viewBox without positive ones gives way to
        // the intrinsic size.
        if (ok && v[2] > 0 && v[3] > 0) return v;
    }
    if (auto size = SvgSize(text)) return std::array<float, 4>{0, 0, size->x, size->y};
    return std::nullopt;
}

SDL_Surface* Load(std::string_view svg, int w, int h, std::string& err) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) {
        err = SDL_GetError();
        return nullptr;
    }
    // Doesn't close the stream, so that is done here whether or not the loading worked. The
    // surface belongs to the caller.
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!s) err = IMG_GetError();
    return s;
}

}  // namespace

Vec2 SvgRaster::PictureSize(Vec2 size, int longSide) {
    // Written as negated comparisons so that a NaN side is turned away too.
    if (!(size.x > 0) || !(size.y > 0) || longSide <= 0) return {};
    const float k = static_cast<float>(longSide) / std::max(size.x, size.y);
    // 300 x 100 with longSide 600 gives k = 2 and 600 x 200. 1000 x 1 with longSide 100 gives k =
    // 0.1, and the short side, rounded to 0, is raised to 1 so that it never vanishes.
    return {std::max(1.0f, std::round(size.x * k)), std::max(1.0f, std::round(size.y * k))};
}

SDL_Surface* SvgRaster::Whole(std::string_view svg, Vec2 size, int longSide, std::string& err) {
    const Vec2 px = PictureSize(size, longSide);
    if (px.x <= 0) {
        err = "no size";
        return nullptr;
    }
    return Load(svg, static_cast<int>(px.x), static_cast<int>(px.y), err);
}

std::string SvgRaster::BandSvg(std::string_view svg, Vec2 size, int longSide, int y0, int rows) {
    const Vec2 px = PictureSize(size, longSide);
    const auto root = RootTag(svg);
    if (px.x <= 0 || !root || rows <= 0) return {};
    std::string tag(svg.substr(root->first, root->second - root->first));
    // Has to be read before the loop below erases it from the tag.
    const auto vb = ViewBox(svg, tag);
    if (!vb) return {};
    // The whole picture is drawn at one scale, the smaller of the two sides' (SDL_image keeps the
    // aspect), from the top left: the band at that very scale, offset by its first row.
    const float k = std::min(px.x / (*vb)[2], px.y / (*vb)[3]);
    // An attribute may stand only once in a tag, so the old ones go before the new ones are added.
    // Each is looked up afresh because an erase shifts the positions behind it.
    for (std::string_view name : {"width", "height", "viewBox", "preserveAspectRatio"})
        if (auto at = Find(tag, name)) tag.erase(at->first, at->second - at->first);
    char attrs[256];
    // For a viewBox of 0 0 100 50 drawn at 200 x 100, k is 2; rows [40, 60) get height 20 and
    // viewBox "0 20 100 10". Nine digits are enough to carry a float exactly.
    std::snprintf(attrs, sizeof attrs,
                  " width=\"%d\" height=\"%d\" viewBox=\"%.9g %.9g %.9g %.9g\" preserveAspectRatio=\"none\"",
                  static_cast<int>(px.x), rows, static_cast<double>((*vb)[0]),
                  static_cast<double>((*vb)[1] + static_cast<float>(y0) / k), static_cast<double>(px.x / k),
                  static_cast<double>(static_cast<float>(rows) / k));
    return std::string(svg.substr(0, root->first)) + tag + attrs + std::string(svg.substr(root->second));
}

SDL_Surface* SvgRaster::Rows(std::string_view svg, Vec2 size, int longSide, int y0, int rows,
                             std::string& err) {
    const std::string band = BandSvg(svg, size, longSide, y0, rows);
    if (band.empty()) {
        err = "no root element to cut into bands";
        return nullptr;
    }
    // The same width and row count that BandSvg wrote into the tag, so the band is loaded at its
    // own size and not scaled again.
    return Load(band, static_cast<int>(PictureSize(size, longSide).x), rows, err);
}

}  // namespace engine
