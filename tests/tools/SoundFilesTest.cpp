// The game's sound effects, checked the way the game loads them (SDL_LoadWAV), and checked to be what
// scripts/make-sounds makes today.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSound = fs::path(SHOUTY_ASSETS) / "sound";
const fs::path kScript = fs::path(SHOUTY_ASSETS).parent_path() / "scripts" / "make-sounds";

// Every effect the game plays, by the name its code passes to the sound manager.
constexpr std::array<std::string_view, 72> kEffects = {
    // Shared: buttons, the hero, winning and losing.
    "click", "fly", "win", "deng", "fallDown", "de", "accident", "warn",
    // The main menu and the stories.
    "smile1", "smile0", "fi", "warn1", "boxing",
    // Levels 1 to 36.
    "crow", "longFly", "o", "car_call", "pa",
    // Levels 37 to 68.
    "move", "deng1", "err", "spring", "shoot1", "break", "collisionCar",
    // Levels 69 to 100.
    "putong", "kiss1", "dog", "sheepCall", "drop", "flower", "si", "rain", "eat", "fu", "dinosaurs",
    "powerUp", "grilSmile1", "what", "gongfu", "door", "so", "gun", "stabbing", "heartJump", "girlSmile",
    "wyna",
    // Levels 101 to 136.
    "toGround", "pigCall", "szsn", "gooseCall", "fallWater", "up", "mouse", "dang", "wash_water", "window",
    "ok", "fireCar", "pang1", "hen", "hen1", "outShell", "chick", "eagle", "door1", "ttt", "sound0", "eat1",
    "lighting", "find", "manCall2"};

struct Clip {
    int rate = 0;
    int channels = 0;
    SDL_AudioFormat format = 0;
    std::vector<int16_t> samples;  // only filled for 16-bit little-endian data
};

std::optional<Clip> LoadWav(const fs::path& file) {
    SDL_AudioSpec spec{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buf, &len)) return std::nullopt;
    Clip c;
    c.rate = spec.freq;
    c.channels = spec.channels;
    c.format = spec.format;
    if (spec.format == AUDIO_S16LSB) {
        c.samples.resize(len / 2);
        for (size_t i = 0; i < c.samples.size(); ++i)
            c.samples[i] = static_cast<int16_t>(buf[2 * i] | (buf[2 * i + 1] << 8));
    }
    SDL_FreeWAV(buf);
    return c;
}

int Peak(const std::vector<int16_t>& s, size_t from, size_t to) {
    int p = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::abs(int{s[i]}));
    return p;
}

// The longest run of samples at (or a hair under) full scale: the mark of hard clipping.
int LongestFullScaleRun(const std::vector<int16_t>& s) {
    int best = 0, run = 0;
    for (int16_t v : s) {
        run = std::abs(int{v}) >= 32760 ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string Output(const std::string& cmd) {
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

// "SoX v14.4.2" out of any text that names it.
std::string SoxVersion(const std::string& text) {
    const auto at = text.find("SoX v");
    if (at == std::string::npos) return "";
    const auto end = text.find_first_of(" ;\n", at + 4);
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

TEST(SoundFiles, EveryEffectIsAShortCleanClip) {
    constexpr double kFullScale = 32768.0;
    for (std::string_view name : kEffects) {
        SCOPED_TRACE(std::string(name));
        const fs::path file = kSound / (std::string(name) + ".wav");
        ASSERT_TRUE(fs::is_regular_file(file)) << file << " is missing; run scripts/make-sounds";
        const auto clip = LoadWav(file);
        ASSERT_TRUE(clip) << "SDL cannot read it: " << SDL_GetError();
        EXPECT_EQ(clip->channels, 1);
        EXPECT_EQ(clip->rate, 22050);
        ASSERT_EQ(clip->format, AUDIO_S16LSB);

        const auto& s = clip->samples;
        const double seconds = static_cast<double>(s.size()) / 22050;
        EXPECT_GE(seconds, 0.03);
        EXPECT_LE(seconds, 3.0);
        if (s.empty()) continue;

        const int peak = Peak(s, 0, s.size());
        EXPECT_GT(peak, kFullScale * 0.1) << "quieter than -20 dBFS at its loudest";
        EXPECT_LT(LongestFullScaleRun(s), 3) << "clipped";

        // No click at either end: the clip starts and stops at silence and fades in rather than
        // stepping up to full level within its first millisecond.
        EXPECT_LT(std::abs(int{s.front()}), kFullScale * 0.01);
        EXPECT_LT(std::abs(int{s.back()}), kFullScale * 0.01);
        EXPECT_LT(Peak(s, 0, 22), peak / 2) << "starts with a step";
    }
}

// Some effects play while the hero's voice control stops listening for a moment, so that the game's
// own sound does not move him; an effect longer than that moment is heard by the microphone.
TEST(SoundFiles, ShieldedEffectsEndBeforeTheMicrophoneListensAgain) {
    struct Shielded {
        std::string_view name;
        double seconds;  // the shortest pause any caller asks for
    };
    constexpr Shielded kShielded[] = {{"accident", 1.0}, {"crow", 1.0}, {"pa", 0.2},   {"gooseCall", 0.5},
                                      {"dang", 0.5},     {"eat", 0.3},  {"door1", 0.5}};
    for (const auto& [name, seconds] : kShielded) {
        const auto clip = LoadWav(kSound / (std::string(name) + ".wav"));
        ASSERT_TRUE(clip) << name;
        EXPECT_LE(static_cast<double>(clip->samples.size()) / clip->rate, seconds) << name;
    }
}

TEST(SoundFiles, NoFileTheGameNeverPlays) {
    ASSERT_TRUE(fs::is_directory(kSound));
    const std::set<std::string_view> names(kEffects.begin(), kEffects.end());
    EXPECT_EQ(names.size(), kEffects.size()) << "a name is listed twice";
    for (const auto& f : fs::directory_iterator(kSound)) {
        if (f.path().extension() != ".wav") continue;
        EXPECT_TRUE(names.count(f.path().stem().string()))
            << f.path().filename() << " is not an effect the game plays (a renamed or dropped sound?)";
    }
}

// The committed WAVs are exactly what the script makes, so a recipe change cannot ship without its
// sounds, nor a hand-edited sound survive the next regeneration.
TEST(SoundFiles, ScriptReproducesTheCommittedFiles) {
    if (std::system("command -v sox >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "sox is not installed (scripts/setup-deps installs it); the committed sounds "
                        "were checked but not regenerated";
    const std::string made = SoxVersion(ReadAll(kSound / "README.md"));
    const std::string have = SoxVersion(Output("sox --version 2>/dev/null"));
    if (made != have)
        GTEST_SKIP() << "the sounds were made with " << made << " but this is " << have
                     << "; its output may differ by a bit, so they are not compared";

    testing_support::TempDir tmp;
    const std::string log = tmp.path() + "/make-sounds.log";
    const std::string cmd = "bash '" + kScript.string() + "' '" + tmp.path() + "/sound' >'" + log + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << ReadAll(log);

    std::set<std::string> committed, regenerated;
    for (const auto& f : fs::directory_iterator(kSound)) committed.insert(f.path().filename().string());
    for (const auto& f : fs::directory_iterator(tmp.path() + "/sound"))
        regenerated.insert(f.path().filename().string());
    for (const auto& name : regenerated)
        EXPECT_TRUE(committed.count(name))
            << "scripts/make-sounds makes " << name << ", which is not committed";
    for (const auto& name : committed) {
        if (!regenerated.count(name)) {
            ADD_FAILURE() << name << " is committed but scripts/make-sounds no longer makes it";
            continue;
        }
        EXPECT_TRUE(ReadAll(kSound / name) == ReadAll(fs::path(tmp.path()) / "sound" / name))
            << name << " differs from what scripts/make-sounds makes now; run it and commit the result";
    }
}

}  // namespace
