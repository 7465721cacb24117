#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "support/EngineFixture.h"
#include "support/RunShouty.h"

namespace {

// Speech-like sound: syllables of shaped noise at a talking level, with short gaps, as raw float32 mono at
// 16000 Hz, the format the capture device is opened in.
std::vector<float> Speech(double seconds) {
    std::vector<float> s(static_cast<size_t>(seconds * 16000));
    uint32_t noise = 12345;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / 16000;
        const double syllable = std::fmod(t, 0.3);  // 0.22 s voiced, 0.08 s pause
        const double env = syllable < 0.22 ? std::sin(syllable / 0.22 * 3.14159) : 0;
        noise = noise * 1664525u + 1013904223u;
        const double n = static_cast<double>(noise >> 8) / (1 << 24) * 2 - 1;
        const double voiced = 0.6 * std::sin(2 * 3.14159 * 180 * t) + 0.4 * n;
        s[i] = static_cast<float>(0.09 * env * voiced);  // a mean loudness of about 3: walking, not shouting
    }
    return s;
}

// The real microphone path: SDL capture (its disk driver standing in for the device) through the meter and
// the voice routine. Such a run keeps to the wall clock, as a device delivers in real time.
TEST(RealMicrophone, SpeechWalksTheHeroOfLevel1ToTheRight) {
    testing_support::TempDir dir;
    const std::string raw = dir.path() + "/speech.f32";
    auto speech = Speech(6);
    std::ofstream(raw, std::ios::binary)
        .write(reinterpret_cast<const char*>(speech.data()), static_cast<std::streamsize>(speech.size() * 4));
    const std::string env = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILEIN=" + raw +
                            " SDL_DISKAUDIOFILE=/dev/null SDL_DISKAUDIODELAY=8";
    auto r = testing_support::RunShouty(
        "--headless --scene Level1 --mic default --max-time 2 --data-dir " + dir.path() + "/data", env);
    ASSERT_EQ(r.status, 0) << r.out;
    auto j = nlohmann::json::parse(r.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << r.out;
    EXPECT_GT(j["player"]["x"].get<double>(), -2.5 + 1.0) << r.out;  // he started at -2.5
    EXPECT_NE(j["outcome"], "win") << r.out;
}

}  // namespace
