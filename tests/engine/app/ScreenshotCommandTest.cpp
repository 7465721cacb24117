/*
 * Runs the game binary as a user would and checks what it leaves behind: a PNG, an exit status and
 * its messages on standard error. The tests share a temporary folder, which holds the input
 * scripts, the pictures and the game's data folder, so each test starts without files from
 * another. They need SHOUTY_BIN and SHOUTY_FIXTURES in the environment, and are skipped when
 * SHOUTY_BIN is empty.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/EngineFixture.h"
#include "support/RunShouty.h"

namespace {

// An unset variable reads as an empty string, since building a std::string from a null pointer is
// undefined.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Runs the game binary over the fixture assets with a data folder in `dir`.
testing_support::ProcessResult Shouty(const std::string& args, const std::string& dir) {
    // The paths are in single quotes so that spaces in them don't split an argument. A path with a
    // single quote in it would break the command.
    return testing_support::RunShouty("--assets '" + Env("SHOUTY_FIXTURES") + "/assets' --data-dir '" + dir +
                                      "/data' " + args);
}

class ScreenshotCommand : public ::testing::Test {
protected:
    void SetUp() override {
        if (Env("SHOUTY_BIN").empty()) GTEST_SKIP() << "SHOUTY_BIN is not set (run through ctest)";
    }
    testing_support::TempDir tmp;
};

// The first case gives no size and so fixes the default, 540x960. Both cases write the same file,
// so the second also has to replace the first picture; its size check would catch a stale one.
TEST_F(ScreenshotCommand, WritesTheSceneAsAPng) {
    struct Case {
        std::string args;
        int w, h;
    } cases[] = {{"", 540, 960}, {" --size 1080x2340 --at 0.5", 1080, 2340}};
    for (const auto& c : cases) {
        const std::string png = tmp.path() + "/shot.png";
        const testing_support::ProcessResult r =
            Shouty("--screenshot RenderBars '" + png + "'" + c.args, tmp.path());
        ASSERT_EQ(r.status, 0) << r.err;
        // A picture of a scene has nothing to hear or play: no sound card, no microphone is opened.
        EXPECT_NE(r.err.find("a screenshot hears nothing"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("the voice comes from"), std::string::npos) << r.err;
        SDL_Surface* s = IMG_Load(png.c_str());
        ASSERT_TRUE(s) << IMG_GetError();
        EXPECT_EQ(s->w, c.w);
        EXPECT_EQ(s->h, c.h);
        // A PNG may load in several pixel layouts. Converting to RGBA32 fixes the byte order as
        // red, green, blue, alpha, so index 0 is red and 1 is green on any machine.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        const auto* p = static_cast<const uint8_t*>(rgba->pixels);
        // Rows are pitch bytes apart, which may be more than width times 4 because of padding.
        auto at = [&](int x, int y) { return p + y * rgba->pitch + x * 4; };
        EXPECT_EQ(at(c.w / 2, c.h / 2)[0], 255) << "the red sprite in the middle";
        EXPECT_EQ(at(c.w / 2, c.h / 2)[1], 0);
        // Green tells the two colours apart: it is 0 in the red sprite and 255 in white, while red
        // is 255 in both.
        EXPECT_EQ(at(2, c.h / 2)[1], 255) << "the white background beside it";
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(s);
    }
}

TEST_F(ScreenshotCommand, RefusesBadArgumentsAndInput) {
    std::ofstream(tmp.path() + "/in.txt") << "0.5 click Canvas/ok\n1 down 360\n";
    struct Case {
        std::string args;
        int status;
        std::string says;
    } cases[] = {
        {"--screenshot RenderBars", 2, "--screenshot needs SCENE OUT.png"},
        {"--screenshot=RenderBars", 2, "as separate arguments"},
        {"--screenshot RenderBars x.png --size 100", 2, "WIDTHxHEIGHT"},
        {"--headless --scene RenderBars --input '" + tmp.path() + "/in.txt'", 2, "line 2"},
        {"--screenshot NoSuchScene '" + tmp.path() + "/x.png'", 1, "NoSuchScene"},
        {"--screenshot RenderBars '" + tmp.path() + "/no/such/dir/x.png'", 1, "can't write"},
    };
    // Status 2 covers arguments and input scripts that can't be understood; status 1 covers
    // well-formed requests that fail on a missing scene or an output that can't be written.
    for (const auto& c : cases) {
        const testing_support::ProcessResult r = Shouty(c.args, tmp.path());
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << "\n" << r.err;
    }
}

TEST_F(ScreenshotCommand, HeadlessRunClicksThroughTheInputScript) {
    std::ofstream(tmp.path() + "/in.txt") << "# tap the demo-style button\n0.5 click Canvas/button\n";
    // The click at 0.5 s falls inside the run of 1 s, which leaves time for the button's message
    // to be logged.
    const testing_support::ProcessResult r =
        Shouty("--headless --scene UiDemoClick --max-time 1 --input '" + tmp.path() + "/in.txt'", tmp.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("demo: button clicked 1 times"), std::string::npos) << r.err;
}

}  // namespace
