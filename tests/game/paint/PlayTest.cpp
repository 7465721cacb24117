// A player at the real game: opens the gallery, draws a whole set with the pointer, and the hero of
// Level1 wears it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/io/Png.h"
#include "support/EngineFixture.h"
#include "support/RunShouty.h"

namespace {

const char* const kFiles[] = {"init.png", "walk0.png", "walk1.png", "jump.png",
                              "die.png",  "alarm.png", "win.png"};

// The canvas is 512 units square at (0, 60) of the 720x1280 screen: 4 screen units a canvas pixel.
std::string Ref(float px, float py) {
    std::ostringstream os;
    os << 104 + 4 * (px + 0.5f) << " " << 324 + 4 * (py + 0.5f);
    return os.str();
}

int Row(int k) {
    return 10 + 12 * k;
}

std::string Script() {
    std::ostringstream s;
    s << "0.5 click panel/1\n";
    for (int k = 0; k < 7; ++k) {
        const double t = 1.2 + k;
        s << t << " down " << Ref(20, Row(k)) << "\n"
          << t + 0.1 << " move " << Ref(60, Row(k)) << "\n"
          << t + 0.2 << " move " << Ref(100, Row(k)) << "\n"
          << t + 0.3 << " up " << Ref(100, Row(k)) << "\n"
          << t + 0.5 << " click ok\n";
    }
    return s.str();
}

// Pixels of a screenshot that are (nearly) pure black: only the drawn strokes are.
int BlackPixels(const std::string& png) {
    auto img = engine::Png::Load(png);
    if (!img) return -1;
    int n = 0;
    for (size_t i = 0; i < img->rgba.size(); i += 4)
        n += img->rgba[i] + img->rgba[i + 1] + img->rgba[i + 2] < 30 && img->rgba[i + 3] == 255;
    return n;
}

TEST(PaintPlay, AScriptedDrawingIsSavedFrameByFrameAndTheHeroWearsIt) {
    testing_support::TempDir data;
    // Folder 1 opened by an earlier video; a thick brush remembered from an earlier drawing.
    {
        std::ofstream prefs(data.path() + "/prefs.json");
        prefs << R"({"strings": {"draw_info_key": "001111111111"}, "ints": {"size_key": 600}})";
    }
    const std::string script = data.path() + "/draw.input";
    std::ofstream(script) << Script();

    const auto run = testing_support::RunShouty("--headless --scene Head --max-time 9 --data-dir " +
                                                data.path() + " --input " + script);
    ASSERT_EQ(run.status, 0) << run.out;
    const auto report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["scenes"], (nlohmann::json{"Head", "Paint", "Head"})) << run.out;

    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(kFiles[k]);
        auto img = engine::Png::Load(data.path() + "/1/" + kFiles[k]);
        ASSERT_TRUE(img);
        ASSERT_EQ(img->width, 128);
        ASSERT_EQ(img->height, 128);
        auto px = [&](int x, int y) {
            return img->rgba[(static_cast<size_t>(y) * 128 + static_cast<size_t>(x)) * 4 + 3];
        };
        for (int x : {20, 60, 100}) EXPECT_EQ(px(x, Row(k)), 255) << "the stroke at x " << x;
        EXPECT_EQ(px(60, Row(k) + 25), 0) << "transparent past the brush";
        EXPECT_EQ(px(124, Row(k)), 0);
        EXPECT_EQ(px(64, 126), 0);
    }
    std::ifstream prefs(data.path() + "/prefs.json");
    const auto records = nlohmann::json::parse(prefs);
    EXPECT_EQ(records["ints"]["head_folder"], 1);

    // Level1's hero, with and without the drawing.
    const std::string shot = data.path() + "/level1.png";
    ASSERT_EQ(
        testing_support::RunShouty("--screenshot Level1 " + shot + " --at 0.3 --data-dir " + data.path())
            .status,
        0);
    testing_support::TempDir fresh;
    const std::string plain = fresh.path() + "/level1.png";
    ASSERT_EQ(
        testing_support::RunShouty("--screenshot Level1 " + plain + " --at 0.3 --data-dir " + fresh.path())
            .status,
        0);
    EXPECT_EQ(BlackPixels(plain), 0) << "the built-in art has no pure black";
    EXPECT_GT(BlackPixels(shot), 100) << "the drawn face is on the hero";
}

}  // namespace
