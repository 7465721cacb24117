#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ImageInfo.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

TEST(ImageInfo, SvgSizeFromTheRootElement) {
    struct Case {
        const char* svg;
        std::optional<Vec2> want;
    } cases[] = {
        {R"(<svg width="120" height="80">)", Vec2{120, 80}},
        {R"(<svg xmlns="x" width='64px' height='32px'>)", Vec2{64, 32}},
        {R"(<svg viewBox="0 0 20 10">)", Vec2{20, 10}},
        {R"(<svg viewBox="0,0,40,20" width="100">)", Vec2{100, 50}},
        {R"(<svg width="50%" height="50%" viewBox="0 0 30 60">)", Vec2{30, 60}},
        {R"(<?xml version="1.0"?><!-- <svgish> --><svg
             height="7" width="9" stroke-width="3">)",
         Vec2{9, 7}},
        {R"(<svg>)", std::nullopt},
        {"not an svg", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SvgSize(c.svg), c.want) << c.svg;
}

TEST(ImageInfo, PngSizeFromItsHeaderOnly) {
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                      'I',  'H', 'D', 'R', 0,    0,    0,    128,  0, 0, 1, 44};
    EXPECT_EQ(PngSize(png), (Vec2{128, 300}));
    png[1] = 'X';
    EXPECT_EQ(PngSize(png), std::nullopt);
    EXPECT_EQ(PngSize(std::span<const unsigned char>(png.data(), 10)), std::nullopt);
}

class SpriteLoading : public testing_support::EngineTest {};

// Nothing is rasterised to know a sprite's size: headless runs read it from the file's header.
TEST_F(SpriteLoading, SizeWithoutDrawing) {
    EXPECT_EQ(Sprite::Load("RenderRed").PixelSize(), (Vec2{100, 100}));
    EXPECT_EQ(Sprite::Load("RenderBlue").PixelSize(), (Vec2{50, 100}));
    EXPECT_EQ(Sprite::Load("RenderHalves").WorldSize(), (Vec2{0.2f, 0.1f}));
    EXPECT_EQ(Sprite::Load("RenderRed").Path(), "RenderRed");
    EXPECT_TRUE(Sprite::Load("RenderRed") == Sprite::Load("RenderRed")) << "one source per path";
}

TEST_F(SpriteLoading, MissingArtIsOneLogLineAndAnEmptySize) {
    testing_support::LogCapture log;
    Sprite a = Sprite::Load("RenderNothing"), b = Sprite::Load("RenderNothing");
    EXPECT_FALSE(a);
    EXPECT_EQ(a.PixelSize(), (Vec2{0, 0}));
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Has("RenderNothing"));
}

TEST_F(SpriteLoading, SceneDataNamesSpritesByPath) {
    FieldContext ctx{nullptr, &eng->Res(), nullptr};
    struct Case {
        Json json;
        bool ok;
        std::string path;
        Vec2 pivot;
        float ppu;
    } cases[] = {
        {"RenderRed", true, "RenderRed", {0.5f, 0.5f}, 100},
        {Json{{"path", "RenderRed"}, {"pivot", {0.5, 0}}, {"pixelsPerUnit", 50}},
         true,
         "RenderRed",
         {0.5f, 0},
         50},
        {nullptr, true, "", {0.5f, 0.5f}, 100},
        {"", true, "", {0.5f, 0.5f}, 100},
        {"../secret", false, "", {}, 0},
        {42, false, "", {}, 0},
        {Json{{"path", "RenderRed"}, {"size", 3}}, false, "", {}, 0},
        {Json{{"path", "RenderRed"}, {"pixelsPerUnit", 0}}, false, "", {}, 0},
    };
    for (const auto& c : cases) {
        Sprite s;
        std::string err;
        ASSERT_EQ(FieldCodec<Sprite>::Read(c.json, s, ctx, err), c.ok) << c.json.dump() << ": " << err;
        if (!c.ok) {
            EXPECT_FALSE(err.empty());
            continue;
        }
        EXPECT_EQ(s.Path(), c.path) << c.json.dump();
        EXPECT_EQ(s.Pivot(), c.pivot) << c.json.dump();
        EXPECT_EQ(s.PixelsPerUnit(), c.ppu) << c.json.dump();
    }
}

TEST_F(SpriteLoading, PixelsOfTheWrongSizeMakeNoSprite) {
    testing_support::LogCapture log;
    Sprite s = Sprite::FromPixels(128, 128, std::vector<uint8_t>(100));
    EXPECT_TRUE(s.Source()->Broken());
    EXPECT_TRUE(log.Has("not 128x128 RGBA"));
}

// An SVG drawn at n px is rasterised at no fewer and not many more pixels, so it stays sharp without
// a new picture for every size a tween passes through.
TEST(SpriteCacheBuckets, RoundUpByAtMostAQuarter) {
    int last = 0, distinct = 0;
    for (int px = 1; px <= 3000; ++px) {
        const int b = SpriteCache::Bucket(static_cast<float>(px));
        EXPECT_GE(b, std::min(px, SpriteCache::kMaxBucket)) << px;
        if (px >= SpriteCache::kMinBucket && px <= SpriteCache::kMaxBucket) {
            EXPECT_LE(b, px * 1.25 + 1) << px;
        }
        EXPECT_GE(b, last) << px;
        distinct += b != last;
        last = b;
    }
    EXPECT_LT(distinct, 40);
}

// Art not drawn for a while stays rasterised while the cache is within its bytes (going back to a level
// must not rasterise it all again); past them the longest unused goes first, and art whose source is
// gone goes at once.
TEST(SpriteCacheKeeping, UnusedArtStaysWithinTheBytesKeptOldestGoesFirst) {
    engine::Offscreen o(8, 8);
    constexpr int64_t kOne = 20 * 20 * 4;
    SpriteCache cache(o.Sdl(), 2 * kOne);
    std::vector<std::shared_ptr<const SpriteSource>> art;
    for (int i = 0; i < 3; ++i)
        art.push_back(SpriteSource::FromPixels(20, 20, std::vector<uint8_t>(kOne, 200)));
    int64_t frame = 1;
    for (const auto& a : {art[0], art[1]}) ASSERT_NE(cache.Get(a, {20, 20}, frame++), nullptr);
    cache.Evict(frame + 1000);
    EXPECT_EQ(cache.Size(), 2u) << "within the bytes kept, unused art stays";
    ASSERT_NE(cache.Get(art[2], {20, 20}, frame++), nullptr);
    EXPECT_EQ(cache.Bytes(), 3 * kOne);
    cache.Evict(frame);  // all three are unused now
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Bytes(), 2 * kOne);
    // The oldest, art[0], went: asking for it again makes a new texture, the others are there.
    const size_t before = cache.Size();
    ASSERT_NE(cache.Get(art[1], {20, 20}, frame), nullptr);
    EXPECT_EQ(cache.Size(), before) << "art[1] was kept";
    ASSERT_NE(cache.Get(art[0], {20, 20}, frame), nullptr);
    EXPECT_EQ(cache.Size(), before + 1) << "art[0] had gone";
    art.clear();
    cache.Evict(0);
    EXPECT_EQ(cache.Size(), 0u) << "art whose source is gone is freed whatever the bytes";
    EXPECT_EQ(cache.Bytes(), 0);
}

}  // namespace
