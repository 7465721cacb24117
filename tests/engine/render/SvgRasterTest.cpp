// Large art is rasterised in bands of rows, a band a thread, each band its own SVG with the root's
// viewBox cut down to it. Stitched, the bands must be the picture rasterised whole.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/ImageInfo.h"
#include "engine/render/SvgRaster.h"

namespace {

using engine::SvgRaster;
using engine::Vec2;

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

const uint8_t* At(SDL_Surface* s, int x, int y) {
    return static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch + x * 4;
}

TEST(SvgRaster, BandsStitchedAreThePictureRasterisedWhole) {
    struct Case {
        const char* art;
        int longSide, bandRows;
    };
    // A picture wider than high and one higher than wide; soft edges, strokes, curves and turned shapes.
    const Case cases[] = {
        {"tipDemo_bc", 2048, 128},     {"ui/bg", 1792, 100},   {"ui/window_mask", 1024, 300},
        {"screens/win_rays", 800, 77}, {"head/win", 600, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.art);
        const std::string svg = Read(std::string(SHOUTY_ASSETS) + "/art/" + c.art + ".svg");
        ASSERT_FALSE(svg.empty());
        const auto size = engine::SvgSize(svg);
        ASSERT_TRUE(size);
        std::string err;
        SDL_Surface* whole = SvgRaster::Whole(svg, *size, c.longSide, err);
        ASSERT_NE(whole, nullptr) << err;
        const Vec2 px = SvgRaster::PictureSize(*size, c.longSide);
        ASSERT_EQ(whole->w, static_cast<int>(px.x));
        ASSERT_EQ(whole->h, static_cast<int>(px.y));
        int off = 0, worstRow = 0;
        for (int y0 = 0; y0 < whole->h; y0 += c.bandRows) {
            const int rows = std::min(c.bandRows, whole->h - y0);
            SDL_Surface* band = SvgRaster::Rows(svg, *size, c.longSide, y0, rows, err);
            ASSERT_NE(band, nullptr) << err;
            ASSERT_EQ(band->w, whole->w);
            ASSERT_EQ(band->h, rows);
            ASSERT_EQ(band->format->format, whole->format->format);
            for (int y = 0; y < rows; ++y) {
                int inRow = 0;
                for (int x = 0; x < whole->w; ++x) {
                    const uint8_t *a = At(whole, x, y0 + y), *b = At(band, x, y);
                    int d = 0;
                    for (int k = 0; k < 4; ++k) d = std::max(d, std::abs(a[k] - b[k]));
                    inRow += d > 8;
                }
                off += inRow;
                worstRow = std::max(worstRow, inRow);
            }
            SDL_FreeSurface(band);
        }
        // The same edges but for the smoothing of a few curved ones (nanosvg flattens a curve a little
        // differently where it lies elsewhere on the band); no row shifted, no seam.
        EXPECT_LT(off, whole->w * whole->h / 200) << "pixels off";
        EXPECT_LT(worstRow, whole->w / 30) << "the worst row";
        SDL_FreeSurface(whole);
    }
}

TEST(SvgRaster, ABandNeedsARootElementWithASize) {
    const char* plain =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="red"/></svg>)";
    const std::string band = SvgRaster::BandSvg(plain, {40, 20}, 80, 10, 10);
    // Without a viewBox the size is one; the band is the lower half at the picture's scale of 2.
    EXPECT_NE(band.find("viewBox=\"0 5 40 5\""), std::string::npos) << band;
    EXPECT_NE(band.find(" width=\"80\" height=\"10\""), std::string::npos) << band;
    const std::string root = band.substr(0, band.find('>'));
    EXPECT_EQ(root.find("width=\"40\""), std::string::npos) << "the old size is gone: " << root;
    std::string err;
    for (const char* broken : {"<svg", "no svg here", "<svg/>", "<svg width=\"%\">"}) {
        EXPECT_TRUE(SvgRaster::BandSvg(broken, {40, 20}, 80, 0, 10).empty()) << broken;
        EXPECT_EQ(SvgRaster::Rows(broken, {40, 20}, 80, 0, 10, err), nullptr) << broken;
    }
}

}  // namespace
