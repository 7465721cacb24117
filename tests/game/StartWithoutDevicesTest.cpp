// The game starts and plays without the things a machine may lack: a microphone, a sound card, a font,
// a data folder it may write. Each time the run goes on and one log line says what is missing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/RunShouty.h"

namespace {

struct Missing {
    const char* what;
    std::string args;  // after --log FILE
    std::string env;
    const char* says;    // the one line about it contains this
    const char* result;  // "json": a headless run's line; "png": a screenshot file
};

void PrintTo(const Missing& m, std::ostream* os) {
    *os << m.what;
}

std::vector<std::string> Lines(const std::string& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

class StartWithout : public ::testing::TestWithParam<Missing> {
protected:
    void SetUp() override {
        // A fontconfig that knows no fonts: the machine has none.
        std::ofstream(tmp_.path() + "/no-fonts.conf") << "<?xml version=\"1.0\"?><fontconfig></fontconfig>\n";
        std::ofstream(tmp_.path() + "/walk.voice") << "0 0\n0.6 3\n";
        std::ofstream(tmp_.path() + "/a-file") << "not a folder\n";
        ::mkfifo((tmp_.path() + "/pipe.ttf").c_str(), 0600);  // the font library would wait on it for ever
    }
    std::string Expand(std::string s) const {
        for (size_t at; (at = s.find("$T")) != std::string::npos;) s.replace(at, 2, tmp_.path());
        return s;
    }
    testing_support::TempDir tmp_;
};

TEST_P(StartWithout, PlaysOnAndSaysSoInOneLine) {
    const Missing& m = GetParam();
    const std::string log = tmp_.path() + "/run.log";
    const auto r = testing_support::RunShouty("--log " + log + " " + Expand(m.args), Expand(m.env));
    ASSERT_EQ(r.status, 0) << m.what << ": the game did not run to its end";
    if (std::string(m.result) == "json") {
        EXPECT_NE(r.out.find("\"scenes\""), std::string::npos) << r.out;
    } else {
        EXPECT_TRUE(std::filesystem::exists(tmp_.path() + "/shot.png"));
    }
    int saying = 0;
    std::string all;
    for (const auto& l : Lines(log)) {
        all += l + "\n";
        saying += l.find(m.says) != std::string::npos;
    }
    EXPECT_EQ(saying, 1) << m.what << ", the log:\n" << all;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartWithout,
    ::testing::Values(
        Missing{"no_microphone", "--headless --scene Level1 --max-time 2 --data-dir $T/d", "",
                "no microphone (a headless run hears nothing", "json"},
        Missing{"no_capture_device", "--headless --scene Level1 --max-time 0.3 --mic default --data-dir $T/d",
                "SDL_AUDIODRIVER=none", "no microphone (no capture device found)", "json"},
        Missing{"no_audio_device",
                "--headless --sound --scene Level1 --voice $T/walk.voice --max-time 3 --data-dir $T/d",
                "SDL_AUDIODRIVER=none", "no audio output (", "json"},
        // Texts are drawn only with a picture to draw them on: a screenshot run plays and draws.
        Missing{"no_font", "--screenshot Level1 $T/shot.png --at 2 --voice $T/walk.voice --data-dir $T/d",
                "FONTCONFIG_FILE=$T/no-fonts.conf", "no font with Chinese glyphs found", "png"},
        Missing{"no_font_file", "--screenshot Level1 $T/shot.png --at 2 --font $T/none.ttf --data-dir $T/d",
                "", "none.ttf: can't open it", "png"},
        Missing{"font_is_a_pipe", "--screenshot Level1 $T/shot.png --at 2 --font $T/pipe.ttf --data-dir $T/d",
                "", "pipe.ttf: can't open it (not a regular file)", "png"},
        // Running as root, permissions stop nothing: a data folder below a plain file can't be made.
        Missing{"data_folder_not_writable", "--headless --max-time 1 --data-dir $T/a-file/data", "",
                "prefs: can't write", "json"}),
    [](const auto& info) { return std::string(info.param.what); });

// A windowed run with no display to show it on (SDL falls back to drivers that draw nowhere) stops at once
// with one line that says so and points to --headless, instead of running unseen until killed.
TEST(StartWithoutADisplay, AWindowedRunSaysSoAndStops) {
    for (const char* driver : {"offscreen", "dummy"}) {
        SCOPED_TRACE(driver);
        testing_support::TempDir tmp;
        const std::string log = tmp.path() + "/run.log";
        const auto r =
            testing_support::RunShouty("--scene Level1 --log " + log + " --data-dir " + tmp.path() + "/d",
                                       std::string("timeout 20 env SDL_VIDEODRIVER=") + driver);
        EXPECT_EQ(r.status, 1) << "124 is the timeout: it ran on unseen";
        int saying = 0;
        for (const auto& l : Lines(log))
            saying += l.find("no display") != std::string::npos && l.find("--headless") != std::string::npos;
        EXPECT_EQ(saying, 1);
    }
}

}  // namespace
