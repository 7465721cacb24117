// The software renderer's quicker ways to draw what SDL's triangle filler draws: plain rectangles as fills,
// turned and mirrored sprites mapped on the CPU, pictures painted between frames as fitted copies. Each
// must leave the picture the filler would have made.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/FitCache.h"
#include "engine/render/Offscreen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "support/PixelFixture.h"

namespace {

using engine::Color;
using engine::Offscreen;
using engine::Renderer;
using engine::Rgba8;
using engine::Sprite;
using engine::Vec2;

constexpr int kW = 160, kH = 120;
const Color kBackdrop{0.3f, 0.5f, 0.7f, 1};

// The quad of a w x h picture centred at `mid`, turned by `deg`, mirrored across if asked.
struct Placed {
    Vec2 pos[4];
};
Placed Turned(Vec2 mid, float w, float h, float deg, bool mirrored) {
    const float r = deg * static_cast<float>(M_PI) / 180.0f;
    const Vec2 ax{std::cos(r) * w * 0.5f, std::sin(r) * w * 0.5f};
    const Vec2 dn{-std::sin(r) * h * 0.5f, std::cos(r) * h * 0.5f};
    const Vec2 a = mirrored ? Vec2{-ax.x, -ax.y} : ax;
    return {{mid - a - dn, mid + a - dn, mid + a + dn, mid - a + dn}};
}

// What SDL's own triangle filler draws for the same quad.
void Reference(SDL_Renderer* sdl, SDL_Texture* tex, const Vec2 (&pos)[4], const Vec2 (&uv)[4], Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(v * 255)); };
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {{pos[i].x, pos[i].y}, {b(c.r), b(c.g), b(c.b), b(c.a)}, {uv[i].x, uv[i].y}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl, tex, v, 4, idx, 6);
}

struct Difference {
    int pixels = 0;  // pixels off by more than rounding
    int worst = 0;
};
Difference Compare(Offscreen& a, Offscreen& b) {
    Difference d;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Rgba8 p = a.Pixel(x, y), q = b.Pixel(x, y);
            const int off = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            d.worst = std::max(d.worst, off);
            d.pixels += off > 3;
        }
    return d;
}

// A pixel of a turned sprite must show one of the texels around the point its centre falls on, tinted and
// blended over the backdrop; a pixel away from the quad shows the backdrop.
TEST(MappedDraw, TurnedMirroredAndTintedSpritesShowTheTexelUnderEachPixel) {
    struct Case {
        const char* what;
        Vec2 mid;
        float deg;
        bool mirrored;
        Color tint;
        bool clipped;
    };
    const Case cases[] = {
        {"a quarter past", {80, 60}, 15, false, {1, 1, 1, 1}, false},
        {"on its side", {80, 60}, 90, false, {1, 1, 1, 1}, false},
        {"upside down and mirrored", {80, 60}, 180, true, {1, 1, 1, 1}, false},
        {"mirrored, turned back", {70, 65}, -33, true, {1, 1, 1, 1}, false},
        {"tinted and faded", {80, 60}, 200, false, {1, 0.6f, 0.3f, 0.5f}, false},
        {"half off the picture", {150, 10}, 45, false, {1, 1, 1, 1}, false},
        {"under a clip", {80, 60}, 30, false, {1, 1, 1, 1}, true},
        {"upright and mirrored", {80.3f, 60.6f}, 0, true, {1, 1, 1, 1}, false},
        // (a sprite upright and the right way round is drawn from its fitted copy instead)
        {"upright, mirrored, tinted, under a clip", {70.5f, 50.2f}, 0, true, {0.5f, 1, 0.8f, 0.7f}, true},
    };
    constexpr int kTw = 64, kTh = 48;  // drawn at its own size, so the texture holds these very texels
    const std::vector<uint8_t> texels = testing_support::TestPattern(kTw, kTh);
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const SDL_Rect clip{30, 20, 70, 60};
    // Into an RGBA picture and a window's XRGB one, where the texels are kept in the window's order.
    for (const uint32_t format : {Uint32{SDL_PIXELFORMAT_RGBA32}, Uint32{SDL_PIXELFORMAT_RGB888}})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " into " + SDL_GetPixelFormatName(format));
            const Sprite s = Sprite::FromPixels(kTw, kTh, texels);
            Offscreen o(kW, kH, format);
            engine::RendererOptions opts;
            opts.targetFormat = format;
            Renderer r(o.Sdl(), opts);
            const Placed q = Turned(c.mid, kTw, kTh, c.deg, c.mirrored);
            for (int frame = 0; frame < engine::FitCache::kSteadyFrames + 2; ++frame) {
                r.BeginFrame();
                r.FillRect({0, 0, kW, kH}, kBackdrop);
                if (c.clipped) r.PushClip({30, 20, 70, 60});
                r.Quad(r.SpriteTexture(s, {kTw, kTh}), q.pos, uv, c.tint);
                if (c.clipped) r.PopClip();
                r.EndFrame();
            }
            const Vec2 a = q.pos[1] - q.pos[0], d = q.pos[3] - q.pos[0];
            const double det = static_cast<double>(a.x) * d.y - static_cast<double>(a.y) * d.x;
            int inside = 0, wrong = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const double px = x + 0.5 - q.pos[0].x, py = y + 0.5 - q.pos[0].y;
                    const double sx = (px * d.y - py * d.x) / det, ty = (a.x * py - a.y * px) / det;
                    const double edge =
                        1.5 / kTh;  // a pixel and a half from the outline, in either direction
                    const bool in = sx > edge && sx < 1 - edge && ty > edge && ty < 1 - edge;
                    const bool out = sx < -edge || sx > 1 + edge || ty < -edge || ty > 1 + edge;
                    const bool clippedOff = c.clipped && !(x >= clip.x && x < clip.x + clip.w &&
                                                           y >= clip.y && y < clip.y + clip.h);
                    const Rgba8 got = o.Pixel(x, y);
                    if (out || clippedOff) {
                        ASSERT_EQ(got, (Rgba8{77, 128, 179, 255})) << x << "," << y;
                        continue;
                    }
                    if (!in) continue;
                    ++inside;
                    bool match = false;
                    const int tx = static_cast<int>(sx * kTw), tyi = static_cast<int>(ty * kTh);
                    for (int j = std::max(0, tyi - 1); j <= std::min(kTh - 1, tyi + 1) && !match; ++j)
                        for (int i = std::max(0, tx - 1); i <= std::min(kTw - 1, tx + 1) && !match; ++i) {
                            const uint8_t* t = &texels[(static_cast<size_t>(j) * kTw + i) * 4];
                            const float al = t[3] / 255.0f * c.tint.a;
                            auto ch = [&](int k, float tint, float under) {
                                return std::lround((t[k] * tint) * al + under * 255 * (1 - al));
                            };
                            match = std::abs(ch(0, c.tint.r, kBackdrop.r) - got.r) <= 3 &&
                                    std::abs(ch(1, c.tint.g, kBackdrop.g) - got.g) <= 3 &&
                                    std::abs(ch(2, c.tint.b, kBackdrop.b) - got.b) <= 3;
                        }
                    wrong += !match;
                }
            EXPECT_GT(inside, 200);
            EXPECT_EQ(wrong, 0) << "of " << inside << " pixels inside";
        }
}

// Tiles side by side meet at any fraction of a pixel as the camera moves: no column of the backdrop may
// show between them.
TEST(MappedDraw, TilesThatShareAnEdgeLeaveNoSeamAtAnyFraction) {
    const Sprite s = Sprite::FromPixels(16, 16, std::vector<uint8_t>(16 * 16 * 4, 255));  // opaque white
    Offscreen o(kW, kH);
    Renderer r(o.Sdl());
    for (float edge = 40.0f; edge < 41.0f; edge += 0.1f) {
        SCOPED_TRACE(edge);
        const float x0 = edge - 25.3f, x1 = edge + 19.6f, y0 = 30.4f, y1 = 70.8f;
        const Color white{1, 1, 1, 1};
        const engine::Vertex v[8] = {
            {{x0, y0}, {0, 0}, white}, {{edge, y0}, {1, 0}, white}, {{edge, y1}, {1, 1}, white},
            {{x0, y1}, {0, 1}, white}, {{edge, y0}, {0, 0}, white}, {{x1, y0}, {1, 0}, white},
            {{x1, y1}, {1, 1}, white}, {{edge, y1}, {0, 1}, white},
        };
        r.BeginFrame();
        r.FillRect({0, 0, kW, kH}, kBackdrop);
        r.Quads(r.SpriteTexture(s, {16, 16}), v);
        r.EndFrame();
        for (int x = static_cast<int>(x0) + 1; x < static_cast<int>(x1) - 1; ++x)
            ASSERT_EQ(o.Pixel(x, 50), testing_support::kWhite) << "column " << x;
    }
}

TEST(MappedDraw, AnUprightUntexturedQuadFillsTheSamePixelsAsTheTriangles) {
    struct Case {
        const char* what;
        float x0, y0, x1, y1;
        Color c;
    };
    const Case cases[] = {
        {"whole pixels", 10, 12, 70, 50, {1, 0, 0, 1}},
        {"fractions", 10.6f, 12.3f, 70.2f, 50.9f, {0, 1, 0, 1}},
        {"see-through", 20.5f, 30.5f, 140.5f, 90.5f, {0, 0, 1, 0.4f}},
        {"past the edges", -15.2f, -7.7f, 200, 130, {1, 1, 0, 1}},
    };
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Offscreen mine(kW, kH), theirs(kW, kH);
        Renderer r(mine.Sdl());
        const Vec2 pos[4] = {{c.x0, c.y0}, {c.x1, c.y0}, {c.x1, c.y1}, {c.x0, c.y1}};
        r.BeginFrame();
        r.FillRect({0, 0, kW, kH}, kBackdrop);
        r.Quad(nullptr, pos, uv, c.c);
        r.EndFrame();
        SDL_SetRenderDrawColor(theirs.Sdl(), 77, 128, 179, 255);
        SDL_RenderClear(theirs.Sdl());
        Reference(theirs.Sdl(), nullptr, pos, uv, c.c);
        SDL_RenderFlush(theirs.Sdl());
        // The two cut a fraction of a pixel differently on the far edges: a line of pixels each at most.
        const Difference d = Compare(mine, theirs);
        const int lines = static_cast<int>(c.x1 - c.x0) + static_cast<int>(c.y1 - c.y0) + 2;
        EXPECT_LE(d.pixels, lines) << "worst " << d.worst;
        const int x0 = std::max(0, static_cast<int>(c.x0) + 1), x1 = std::min(kW, static_cast<int>(c.x1) - 1);
        const int y0 = std::max(0, static_cast<int>(c.y0) + 1), y1 = std::min(kH, static_cast<int>(c.y1) - 1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) ASSERT_EQ(mine.Pixel(x, y), theirs.Pixel(x, y)) << x << "," << y;
    }
}

TEST(MappedDraw, APicturePaintedAgainShowsItsNewPixelsAfterItsCopyWasMade) {
    auto canvas = engine::RenderTexture::Create(32, 32);
    canvas->Clear({1, 0, 0, 1});
    Offscreen o(kW, kH);
    Renderer r(o.Sdl());
    const Vec2 pos[4] = {{10, 10}, {106, 10}, {106, 106}, {10, 106}};  // scaled three times
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    auto frame = [&] {
        r.BeginFrame();
        r.FillRect({0, 0, kW, kH}, kBackdrop);
        r.Quad(r.Texture(canvas), pos, uv, {1, 1, 1, 1});
        r.EndFrame();
    };
    for (int i = 0; i < engine::FitCache::kSteadyFrames + 2; ++i) frame();
    ASSERT_EQ(r.FittedCopies(), 1u) << "a picture left alone is drawn from a copy";
    EXPECT_EQ(o.Pixel(50, 50), testing_support::kRed);
    canvas->Clear({0, 0, 1, 1});
    canvas->SetPixel(0, 0, {0, 1, 0, 1});
    canvas->MarkDirty();
    frame();
    EXPECT_EQ(o.Pixel(50, 50), testing_support::kBlue) << "the stroke shows the very next frame";
    EXPECT_EQ(o.Pixel(11, 11), testing_support::kGreen);
    for (int i = 0; i < engine::FitCache::kSteadyFrames + 2; ++i) frame();
    EXPECT_EQ(o.Pixel(50, 50), testing_support::kBlue) << "and in the copy made of it later";
    EXPECT_EQ(o.Pixel(11, 11), testing_support::kGreen);
}

}  // namespace
