// Rasterised art and its fitted copies kept in the cache folder between runs: found again exactly, made
// again when what they were made from changed or the file was damaged, and never more than the folder's
// budget.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <vector>

#include "engine/render/ArtCache.h"
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"
#include "support/PixelFixture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::ArtCache;
using testing_support::TempDir;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface Picture(int w, int h, const std::vector<uint8_t>& rgba) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                    rgba.data() + static_cast<size_t>(y) * w * 4, static_cast<size_t>(w) * 4);
    return s;
}

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h || a.format->format != b.format->format) return false;
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const uint8_t*>(a.pixels) + y * a.pitch,
                        static_cast<const uint8_t*>(b.pixels) + y * b.pitch,
                        static_cast<size_t>(a.w) * 4) != 0)
            return false;
    return true;
}

constexpr const char* kSvg = "<svg width=\"20\" height=\"10\"><rect width=\"10\" height=\"10\"/></svg>";

// Flat art is mostly runs, noise has none, and a run may cross rows: each comes back pixel for pixel,
// with what was kept beside it, in a later run (a cache made anew on the same folder).
TEST(ArtCache, KeptPicturesComeBackExactly) {
    struct Case {
        const char* what;
        int w, h;
        std::vector<uint8_t> rgba;
    };
    const Case cases[] = {
        {"one colour", 64, 40, std::vector<uint8_t>(64 * 40 * 4, 0x80)},
        {"noise and clear borders", 37, 23, testing_support::TestPattern(37, 23)},
        {"one pixel", 1, 1, {1, 2, 3, 4}},
        {"long thin rows", 700, 3, std::vector<uint8_t>(700 * 3 * 4, 0xff)},
    };
    TempDir dir;
    const std::vector<uint8_t> extra{1, 2, 3};
    {
        ArtCache cache(dir.path());
        for (const Case& c : cases) cache.Keep(c.what, *Picture(c.w, c.h, c.rgba), extra);
    }
    ArtCache later(dir.path());
    for (const Case& c : cases) {
        Surface found(later.FindSurface(c.what, c.w, c.h));
        ASSERT_TRUE(found) << c.what;
        EXPECT_TRUE(SamePixels(*found, *Picture(c.w, c.h, c.rgba))) << c.what;
        EXPECT_EQ(later.Find(c.what, c.w, c.h)->extra, extra) << c.what;
    }
}

TEST(ArtCache, OnlyTheSameArtAtTheSameSizeIsFound) {
    TempDir dir;
    ArtCache cache(dir.path());
    cache.Keep(kSvg, *Picture(20, 10, std::vector<uint8_t>(20 * 10 * 4, 7)));
    cache.Flush();
    std::string changed = kSvg;
    changed[changed.find("10\"/>")] = '9';
    EXPECT_TRUE(cache.Find(kSvg, 20, 10));
    EXPECT_FALSE(cache.Find(changed, 20, 10)) << "a changed SVG is rasterised anew";
    EXPECT_FALSE(cache.Find(kSvg, 40, 20)) << "another size is another picture";
    EXPECT_FALSE(ArtCache("").Find(kSvg, 20, 10)) << "no folder, nothing kept";
}

// SDL_image keeps an SVG's shape inside the size it is asked for, so the picture can come out a little
// smaller: it is found again at the size asked, as made, and a start reads it back instead of
// rasterising it every time.
TEST(ArtCache, APictureSmallerThanAskedIsFoundWhereItWasAskedFor) {
    TempDir dir;
    const std::vector<uint8_t> rgba = testing_support::TestPattern(442, 34);
    {
        ArtCache cache(dir.path());
        cache.Keep(kSvg, *Picture(442, 34, rgba), {}, {448, 34});
    }
    ArtCache later(dir.path());
    const auto kept = later.Find(kSvg, 448, 34);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->w, 442);
    EXPECT_EQ(kept->h, 34);
    Surface found(later.FindSurface(kSvg, 448, 34));
    ASSERT_TRUE(found);
    EXPECT_TRUE(SamePixels(*found, *Picture(442, 34, rgba)));
    EXPECT_FALSE(later.Find(kSvg, 442, 34)) << "kept where it was asked for, not at its own size";
}

// Whatever happened to a file, it is a miss: the art is made again and the file written over.
TEST(ArtCache, ADamagedFileIsAMiss) {
    struct Damage {
        const char* what;
        std::function<void(std::vector<char>&)> apply;
    };
    const Damage damages[] = {
        {"empty", [](std::vector<char>& b) { b.clear(); }},
        {"cut in its header", [](std::vector<char>& b) { b.resize(20); }},
        {"cut in its pixels", [](std::vector<char>& b) { b.resize(b.size() - 5); }},
        {"a byte of a pixel changed", [](std::vector<char>& b) { b[b.size() - 2] ^= 0x40; }},
        {"a run's length changed", [](std::vector<char>& b) { b[b.size() - 9] ^= 0x7f; }},
        {"something after its end", [](std::vector<char>& b) { b.insert(b.end(), 8, 'x'); }},
        {"not a kept picture at all", [](std::vector<char>& b) { b.assign(300, 'q'); }},
    };
    for (const Damage& d : damages) {
        TempDir dir;
        {
            ArtCache cache(dir.path());
            cache.Keep(kSvg, *Picture(37, 23, testing_support::TestPattern(37, 23)));
        }
        ArtCache cache(dir.path());
        const std::string file = cache.FileOf(kSvg, 37, 23);
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        in.close();
        d.apply(bytes);
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<long>(bytes.size()));
        Surface found(cache.FindSurface(kSvg, 37, 23));
        EXPECT_FALSE(found) << d.what;
    }
}

TEST(ArtCache, TheFolderStaysWithinItsBytesOldestFirst) {
    TempDir dir;
    const auto px = testing_support::TestPattern(37, 23);
    {
        ArtCache cache(dir.path());
        for (const char* key : {"old", "middle", "new"}) cache.Keep(key, *Picture(37, 23, px));
    }
    ArtCache probe(dir.path());
    const auto now = fs::file_time_type::clock::now();
    int age = 3;
    uintmax_t one = 0;
    for (const char* key : {"old", "middle", "new"}) {
        fs::last_write_time(probe.FileOf(key, 37, 23), now - std::chrono::hours(age--));
        one = fs::file_size(probe.FileOf(key, 37, 23));
    }
    {
        // Made with room for two: the oldest goes as it starts.
        ArtCache cache(dir.path(), static_cast<int64_t>(2 * one + one / 2));
        cache.Flush();
    }
    EXPECT_FALSE(probe.Find("old", 37, 23));
    EXPECT_TRUE(probe.Find("middle", 37, 23));
    EXPECT_TRUE(probe.Find("new", 37, 23));
}

TEST(ArtCache, AFolderThatCantBeWrittenCostsOnlyTheArt) {
    TempDir dir;
    const std::string notAFolder = dir.path() + "/file";
    std::ofstream(notAFolder) << "x";
    testing_support::LogCapture log;
    {
        ArtCache cache(notAFolder);
        for (int i = 0; i < 3; ++i) cache.Keep(std::to_string(i), *Picture(1, 1, {1, 2, 3, 4}));
        cache.Flush();
        EXPECT_FALSE(cache.Find("0", 1, 1));
    }
    int told = 0;
    for (const auto& l : log.lines) told += l.find("can't keep rasterised art") != std::string::npos;
    EXPECT_EQ(told, 1) << "one line, not one a picture";
}

class ArtCacheDrawing : public testing_support::PixelTest {};

// A later run draws its first picture from what the first run kept, fitted copies included, and it is
// the picture the first run drew once its sprites were steady; texts are kept with the art. A damaged
// cache costs only the time.
TEST_F(ArtCacheDrawing, ALaterRunDrawsTheSamePictureFromItsFirstFrame) {
    for (const char* scene : {"RenderSprites", "RenderText"}) {
        SCOPED_TRACE(scene);
        TempDir cache;
        engine::RendererOptions opts;
        opts.artCacheDir = cache.path();
        SetScreen(540, 960);
        ASSERT_TRUE(Load(scene));
        auto run = [&](int frames) {
            renderer_.reset();  // a new run: nothing of the last in memory
            std::vector<engine::Rgba8> px;
            for (int f = 0; f < frames; ++f) Paint(opts);
            for (int y = 0; y < 960; y += 7)
                for (int x = 0; x < 540; x += 7) px.push_back(At(x, y));
            return px;
        };
        const auto steady = run(6);
        if (scene == std::string("RenderText") && !renderer_->Fonts().Available()) {
            std::cout << "no CJK font on this machine: texts aren't drawn\n";
            continue;
        }
        EXPECT_GT(renderer_->FittedCopies(), 0u);
        renderer_.reset();
        ASSERT_FALSE(fs::is_empty(cache.path()));

        EXPECT_EQ(run(1), steady) << "the first picture of a later run";
        EXPECT_GT(renderer_->FittedCopies(), 0u) << "drawn from kept copies";

        for (const auto& f : fs::directory_iterator(cache.path())) fs::resize_file(f.path(), 10);
        const auto again = run(6);
        EXPECT_EQ(again, steady) << "a damaged cache draws the same, made again";
        renderer_.reset();
        EXPECT_EQ(run(1), steady) << "and is whole again for the next run";
    }
}

}  // namespace
