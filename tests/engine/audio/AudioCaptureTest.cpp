#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/Microphone.h"
#include "engine/audio/SdlCapture.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing_support::EngineTest;
using testing_support::TempDir;

namespace {

// SDL's disk driver records from a raw file in the device's format (float32 mono 16 kHz here), in real
// time: the test waits on the audio thread, polling with a generous limit.
class AudioCaptureTest : public EngineTest {
protected:
    void SetUp() override {
        // Ten seconds of +-0.1: far more than the test needs, so the file never runs out under load.
        file_ = dir_.path() + "/AudioCapture.raw";
        std::vector<float> s(16000 * 10);
        for (size_t i = 0; i < s.size(); ++i) s[i] = (i & 1) ? -0.1f : 0.1f;
        std::ofstream(file_, std::ios::binary)
            .write(reinterpret_cast<const char*>(s.data()),
                   static_cast<std::streamsize>(s.size() * sizeof(float)));
        Set("SDL_AUDIODRIVER", "disk");
        Set("SDL_DISKAUDIOFILEIN", file_.c_str());
        Set("SDL_DISKAUDIOFILE", "/dev/null");
        // One 128-sample buffer per 8 ms, as a real device would. With no delay (0) the driver reads the
        // whole file at once and then delivers silence as fast as it can: the newest samples would be
        // silence.
        Set("SDL_DISKAUDIODELAY", "8");
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        for (auto& [name, old] : saved_) {
            if (old) {
                setenv(name.c_str(), old->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value, 1);
    }

    TempDir dir_;
    std::string file_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(AudioCaptureTest, DiskDriverCaptureReadsAsItsLoudness) {
    auto& mic = eng->AddService(std::make_unique<Microphone>(*eng, std::make_unique<SdlCapture>("default")));
    EXPECT_TRUE(mic.PacedByDevice());
    auto devices = mic.ListDevices();
    ASSERT_FALSE(devices.empty());
    EXPECT_EQ(devices.front(), "default");
    ASSERT_TRUE(mic.Start(devices.front(), true, 999, 16000));

    float loud = 0;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < limit) {
        Frames(1);  // drains what the device's thread delivered
        const int p = mic.Position();
        if (p >= 255) {
            float w[256];
            mic.GetData(w, 256, p - 255);
            float sum = 0;
            for (float x : w) sum += std::fabs(x);
            loud = sum / 256 * 75;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_NEAR(loud, 7.5f, 1e-3);
    mic.End(devices.front());
    EXPECT_FALSE(mic.IsRecording());
}

}  // namespace
