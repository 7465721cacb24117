// The software renderer draws steady sprites and texts from fitted copies, and clears lazily; the
// picture must stay what the plain draws made.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/render/FitCache.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureFit.h"
#include "support/PixelFixture.h"

namespace {

using engine::Color;
using engine::Offscreen;
using engine::Rect;
using engine::Renderer;
using engine::Rgba8;
using engine::Sprite;
using engine::Vec2;

constexpr int kFitW = 120, kFitH = 90;

Sprite Pattern(int w, int h) {
    return Sprite::FromPixels(w, h, testing_support::TestPattern(w, h));
}

std::vector<Rgba8> Picture(Offscreen& o) {
    std::vector<Rgba8> out;
    for (int y = 0; y < o.Height(); ++y)
        for (int x = 0; x < o.Width(); ++x) out.push_back(o.Pixel(x, y));
    return out;
}

int MaxDifference(const std::vector<Rgba8>& a, const std::vector<Rgba8>& b) {
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max({worst, std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g),
                          std::abs(a[i].b - b[i].b), std::abs(a[i].a - b[i].a)});
    return worst;
}

struct Draw {
    Rect at;  // screen pixels
    Color tint;
    bool clipped;
};

void Frame(Renderer& r, const Sprite& s, const std::vector<Draw>& draws) {
    r.BeginFrame(true);
    r.FillRect({0, 0, kFitW, kFitH}, {0.3f, 0.5f, 0.7f, 1});
    for (const Draw& d : draws) {
        if (d.clipped) r.PushClip({20, 15, 50, 40});
        const Vec2 pos[4] = {{d.at.x, d.at.y},
                             {d.at.x + d.at.w, d.at.y},
                             {d.at.x + d.at.w, d.at.y + d.at.h},
                             {d.at.x, d.at.y + d.at.h}};
        const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        if (SDL_Texture* tex = r.SpriteTexture(s, {d.at.w, d.at.h})) r.Quad(tex, pos, uv, d.tint);
        if (d.clipped) r.PopClip();
    }
    r.EndFrame();
}

TEST(FittedDraw, ASteadySpriteLooksAsItsScaledDrawDid) {
    const Sprite s = Pattern(64, 48);
    const std::vector<Draw> draws = {
        {{10.4f, 7.7f, 83.3f, 61.9f}, {1, 1, 1, 1}, false},          // scaled up by a fraction
        {{-20.5f, 50.2f, 41.0f, 30.5f}, {1, 0.5f, 0.2f, 1}, false},  // partly off the picture, tinted
        {{70.0f, -9.0f, 64.0f, 48.0f}, {1, 1, 1, 0.4f}, false},      // one to one, faded, cut by the edge
    };
    // Into an RGBA picture, and into the formats of windows, which the copies are made in.
    for (const uint32_t format :
         {Uint32{SDL_PIXELFORMAT_RGBA32}, Uint32{SDL_PIXELFORMAT_RGB888}, Uint32{SDL_PIXELFORMAT_ARGB8888}}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        Offscreen o(kFitW, kFitH, format);
        engine::RendererOptions opts;
        opts.targetFormat = format;
        Renderer r(o.Sdl(), opts);
        Frame(r, s, draws);  // the first frames draw the texture itself
        const auto plain = Picture(o);
        ASSERT_EQ(r.FittedCopies(), 0u);
        for (int i = 0; i < engine::FitCache::kSteadyFrames + 1; ++i) Frame(r, s, draws);
        EXPECT_EQ(r.FittedCopies(), draws.size()) << "every steady draw has its copy";
        // SDL blends into a window's format with its quick blender, which divides by 256: one more step.
        const int rounding = format == SDL_PIXELFORMAT_RGBA32 ? 2 : 3;
        EXPECT_LE(MaxDifference(plain, Picture(o)), rounding)
            << "fitted copies change the picture by rounding at most";
    }
}

TEST(FittedDraw, AClipOnlyHidesPartOfAFittedSprite) {
    const Sprite s = Pattern(64, 48);
    const Draw free{{5.0f, 5.0f, 100.0f, 70.0f}, {0.8f, 1, 1, 0.7f}, false};
    Draw cut = free;
    cut.clipped = true;
    Offscreen o(kFitW, kFitH);
    Renderer plain(o.Sdl());
    Frame(plain, s, {free});
    const auto whole = Picture(o);
    Renderer r(o.Sdl());
    for (int i = 0; i < engine::FitCache::kSteadyFrames; ++i) Frame(r, s, {cut});
    // The copy was made in the middle of that frame, under the clip: the clip held for what followed.
    ASSERT_EQ(r.FittedCopies(), 1u);
    for (int frame = 0; frame < 2; ++frame) {
        const auto clipped = Picture(o);
        // Inside the clip, the sprite as drawn without one (the software scaler, given a clip, starts
        // sampling from the clipped corner and shifts the picture by a part of a texel); outside, the
        // background.
        int inside = 0;
        for (int y = 0; y < kFitH; ++y)
            for (int x = 0; x < kFitW; ++x) {
                const size_t i = static_cast<size_t>(y) * kFitW + x;
                if (x >= 20 && x < 70 && y >= 15 && y < 55)
                    inside = std::max(inside, MaxDifference({whole[i]}, {clipped[i]}));
                else
                    ASSERT_EQ(clipped[i], (Rgba8{77, 128, 179, 255})) << x << "," << y;
            }
        EXPECT_LE(inside, 2);
        Frame(r, s, {cut});
    }
}

TEST(FittedDraw, ASpriteBeingScaledIsNotCopiedAndUnusedCopiesGo) {
    const Sprite s = Pattern(32, 32);
    Offscreen o(kFitW, kFitH);
    Renderer r(o.Sdl());
    for (int i = 0; i < 40; ++i) Frame(r, s, {{{5, 5, 30.0f + i, 30.0f + i}, {1, 1, 1, 1}, false}});
    EXPECT_EQ(r.FittedCopies(), 0u) << "a new size every frame is never steady";
    for (int i = 0; i < 5; ++i) Frame(r, s, {{{5, 5, 50, 50}, {1, 1, 1, 1}, false}});
    EXPECT_EQ(r.FittedCopies(), 1u);
    for (int i = 0; i < 400; ++i) Frame(r, s, {});
    EXPECT_EQ(r.FittedCopies(), 0u) << "a copy not drawn for a while is freed";
}

TEST(FittedDraw, PartsHoldEveryPixelWithColourAndNothingElseWhole) {
    struct Case {
        const char* what;
        int w, h;
        bool (*solid)(int x, int y);
    };
    const Case cases[] = {
        {"clear", 50, 40, [](int, int) { return false; }},
        {"solid", 50, 40, [](int, int) { return true; }},
        {"one pixel", 50, 40, [](int x, int y) { return x == 33 && y == 21; }},
        {"a frame", 70, 90, [](int x, int y) { return x < 3 || y < 3 || x >= 67 || y >= 87; }},
        {"two clouds", 200, 60,
         [](int x, int y) { return (x - 30) * (x - 30) + (y - 30) * (y - 30) < 200 || (x > 150 && y > 40); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint32_t> px(static_cast<size_t>(c.w) * c.h);
        int colored = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                if (c.solid(x, y)) {
                    auto* p = reinterpret_cast<uint8_t*>(&px[static_cast<size_t>(y) * c.w + x]);
                    // The faintest alpha still counts; the rest opaque, to be split off.
                    p[3] = x < 16 && y % 16 == 3 ? 1 : 255;
                    ++colored;
                }
        const auto parts = engine::TextureFit::Parts(px, c.w, c.h);
        std::vector<int> cover(px.size(), 0);
        for (const SDL_Rect& r : parts) {
            ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= c.w && r.y + r.h <= c.h);
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x) ++cover[static_cast<size_t>(y) * c.w + x];
        }
        int covered = 0;
        for (size_t i = 0; i < px.size(); ++i) {
            EXPECT_LE(cover[i], 1) << "parts overlap: a pixel would be blended twice";
            if (reinterpret_cast<const uint8_t*>(&px[i])[3]) {
                EXPECT_EQ(cover[i], 1) << "pixel " << i << " left out";
            }
            covered += cover[i];
        }
        if (colored == 0) {
            EXPECT_TRUE(parts.empty());
        }
        if (colored == c.w * c.h) {
            EXPECT_EQ(parts.size(), 1u) << "a solid picture is one part";
        }
        EXPECT_LT(covered, colored + c.w * c.h / 2 + 16 * 16) << "mostly clear pictures are mostly left out";
        // Split in two, the same cells: the opaque ones apart, with no clear or see-through pixel in them.
        std::vector<SDL_Rect> seeThrough, solid;
        engine::TextureFit::Split(px, c.w, c.h, seeThrough, solid);
        std::vector<int> split(px.size(), 0);
        for (const auto* set : {&seeThrough, &solid})
            for (const SDL_Rect& r : *set)
                for (int y = r.y; y < r.y + r.h; ++y)
                    for (int x = r.x; x < r.x + r.w; ++x) {
                        const size_t i = static_cast<size_t>(y) * c.w + x;
                        ++split[i];
                        if (set == &solid) {
                            ASSERT_EQ(reinterpret_cast<const uint8_t*>(&px[i])[3], 255)
                                << "copied as opaque at " << x << "," << y;
                        }
                    }
        EXPECT_EQ(split, cover) << "split, the parts cover the same pixels once";
        if (colored == c.w * c.h) {
            EXPECT_FALSE(solid.empty()) << "opaque cells are split off";
        }
    }
}

TEST(FittedDraw, ALazyClearIsStillAClearUnlessAnOpaqueFillHidesIt) {
    Offscreen o(40, 30);
    Renderer r(o.Sdl());
    auto whiteFrame = [&] {
        r.BeginFrame();
        r.FillRect({0, 0, 40, 30}, {1, 1, 1, 1});
        r.EndFrame();
    };
    whiteFrame();
    r.BeginFrame(true);  // nothing drawn at all
    r.EndFrame();
    EXPECT_EQ(o.Pixel(5, 5), testing_support::kBlack);

    whiteFrame();
    r.BeginFrame(true);
    r.FillRect({0, 0, 40, 30}, {1, 0, 0, 0.5f});  // see-through: the clear shows under it
    r.EndFrame();
    const Rgba8 half = o.Pixel(20, 15);
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(half.g, 0);

    whiteFrame();
    r.BeginFrame(true);
    r.PushClip({0, 0, 40, 30});
    r.FillRect({-5, -5, 50, 40}, {0, 1, 0, 1});  // opaque, everything: no clear needed
    r.PopClip();
    r.EndFrame();
    EXPECT_EQ(o.Pixel(0, 0), testing_support::kGreen);
    EXPECT_EQ(o.Pixel(39, 29), testing_support::kGreen);

    whiteFrame();
    r.BeginFrame(true);
    r.PushClip({0, 0, 20, 30});
    r.FillRect({0, 0, 40, 30}, {0, 0, 1, 1});  // opaque but clipped to half: the other half is cleared
    r.PopClip();
    r.EndFrame();
    EXPECT_EQ(o.Pixel(5, 5), testing_support::kBlue);
    EXPECT_EQ(o.Pixel(30, 5), testing_support::kBlack);
}

}  // namespace

// A see-through picture drawn first on the background fill is drawn from a copy laid over that colour,
// without blending: the same picture, pixel for pixel, as blending it there. Anything drawn on the fill
// first, or a picture reaching past it, is blended as before.
TEST(FittedDraw, APictureOnTheBackgroundAloneIsLaidOverItBeforehand) {
    const Sprite s = Pattern(64, 48);
    const Draw draw{{10.4f, 7.7f, 83.3f, 61.9f}, {1, 0.5f, 0.2f, 1}, false};
    for (const uint32_t format : {Uint32{SDL_PIXELFORMAT_RGBA32}, Uint32{SDL_PIXELFORMAT_RGB888}}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        Offscreen o(kFitW, kFitH, format);
        engine::RendererOptions opts;
        opts.targetFormat = format;
        Renderer r(o.Sdl(), opts);
        for (int i = 0; i < engine::FitCache::kSteadyFrames + 2; ++i) Frame(r, s, {draw});
        EXPECT_EQ(r.LaidOverCopies(), 1u);
        const auto over = Picture(o);
        // The same, but the background touched first (a pixel of its own colour at a corner).
        auto blended = [&] {
            r.BeginFrame(true);
            r.FillRect({0, 0, kFitW, kFitH}, {0.3f, 0.5f, 0.7f, 1});
            r.FillRect({kFitW - 1, kFitH - 1, 1, 1}, {0.3f, 0.5f, 0.7f, 1});
            const Rect& a = draw.at;
            const Vec2 pos[4] = {{a.x, a.y}, {a.x + a.w, a.y}, {a.x + a.w, a.y + a.h}, {a.x, a.y + a.h}};
            const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            r.Quad(r.SpriteTexture(s, {a.w, a.h}), pos, uv, draw.tint);
            r.EndFrame();
            return Picture(o);
        };
        EXPECT_EQ(MaxDifference(over, blended()), 0);
    }
}
