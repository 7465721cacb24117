/*
 * Feeds the microphone from voice sources with known samples and checks what the game would read
 * back. Most tests put a source behind a Microphone, start it, move the engine's clock with Step
 * or Frame, then read through Position and GetData, often by way of Loudness. The clip buffer, the
 * timeline parser and the file loaders are also checked directly, down to the wording of their
 * errors. A meter reading needs a started recording with at least 256 samples (16 ms) in it;
 * before that it is 0 whatever the source says.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "engine/audio/AudioSetup.h"
#include "engine/audio/KeyboardVoice.h"
#include "engine/audio/LoopBuffer.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/VoiceFile.h"
#include "engine/audio/VoiceTimeline.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing_support::EngineTest;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

constexpr int kRate = 16000;

// The game's meter at the default sensitivity: mean |x| of the 256 samples ending at the write position,
// times 75; 0 until 256 samples exist.
float Loudness(Microphone& mic) {
    // Position is the index of the newest sample, not of the next free place, so the window runs
    // from p - 255 to p inclusive. At p = 254 it would begin at -1 and the result is 0; at p = 255
    // it covers 0 to 255. The window is not carried back over the seam of the clip, so the meter
    // also reads 0 for the first 255 samples of a new lap.
    const int p = mic.Position();
    if (p - 255 < 0) return 0;
    float w[256];
    mic.GetData(w, 256, p - 255);
    float sum = 0;
    for (float x : w) sum += std::fabs(x);
    // A steady level of 0.04 reads as 3, and full scale, 1.0, as 75.
    return sum / 256 * 75;
}

class MicrophoneTest : public EngineTest {
protected:
    // The engine takes ownership of the microphone and the caller keeps a reference. A null source
    // stands for a machine with no microphone; the fallback is the voice used when the source
    // can't be opened or hears nothing.
    Microphone& Add(std::unique_ptr<VoiceSource> source, std::unique_ptr<VoiceSource> fallback = nullptr) {
        return eng->AddService(
            std::make_unique<Microphone>(*eng, std::move(source), "test", std::move(fallback)));
    }
    // The game's way in: the first device, looping, 999 s at 16 kHz.
    bool StartFirst(Microphone& mic) {
        // An empty device list counts as a failed start, so false can mean either that nothing was
        // listed or that Start refused.
        auto devices = mic.ListDevices();
        return !devices.empty() && mic.Start(devices.front(), true, 999, kRate);
    }
    std::string WriteFile(const std::string& name, const void* data, size_t bytes) {
        const std::string f = data_.path() + "/" + name;
        // The stream is a temporary, closed and flushed at the end of this statement, so the file
        // is complete before its path is returned.
        std::ofstream(f, std::ios::binary)
            .write(static_cast<const char*>(data), static_cast<std::streamsize>(bytes));
        return f;
    }
    TempDir data_;
};

// A source whose sample i is i, so reads show exactly which samples landed where.
class CountingVoice : public VoiceSource {
public:
    std::string Describe() const override { return "counting"; }
    std::vector<std::string> Devices() override { return {"count"}; }
    bool Open(const std::string&, int, std::string&) override { return true; }
    // `first` counts from the start of the recording and doesn't go back to 0 when the clip wraps.
    // In a 1 s clip, index 5 holds 5 on the first lap and 16005 on the second, which tells the
    // laps apart.
    void Generate(int64_t first, std::span<float> out) override {
        for (size_t k = 0; k < out.size(); ++k) out[k] = static_cast<float>(first + static_cast<int64_t>(k));
    }
};

// A device that refuses to open.
class RefusingVoice : public CountingVoice {
public:
    // The comma expression fills in the reason and then yields false. Devices is inherited and
    // still lists a name, so a start gets as far as this refusal.
    bool Open(const std::string&, int, std::string& err) override { return err = "access refused", false; }
};

TEST(LoopBuffer, WrapsAndReadsAtOffsetsAcrossTheSeam) {
    LoopBuffer b(10, true);
    std::vector<float> s(13);
    std::iota(s.begin(), s.end(), 0.0f);
    b.Write(s.data(), 13);  // clip now holds 10 11 12 3 4 5 6 7 8 9
    EXPECT_EQ(b.Position(), 2);
    float out[5];
    // Indices 8, 9, 0, 1, 2: the read passes the seam and goes on with samples 10 to 12, which
    // overwrote 0 to 2.
    b.Read(out, 5, 8);  // wraps
    EXPECT_EQ(std::vector<float>(out, out + 5), (std::vector<float>{8, 9, 10, 11, 12}));
    b.Read(out, 3, -2);  // offsets wrap too
    EXPECT_EQ(std::vector<float>(out, out + 3), (std::vector<float>{8, 9, 10}));

    LoopBuffer once(4, false);
    once.Write(s.data(), 2);
    once.Read(out, 4, 0);  // not yet written: silence
    EXPECT_EQ(std::vector<float>(out, out + 4), (std::vector<float>{0, 1, 0, 0}));
    // Five samples are offered to two free places. A clip that doesn't loop takes 2 and 3 and
    // drops the rest, so the position rests on the last index, 3; had it wrapped, seven samples
    // would have left it at 2.
    once.Write(s.data() + 2, 5);
    EXPECT_TRUE(once.Full());
    EXPECT_EQ(once.Position(), 3);
}

TEST(LoopBuffer, HoldsOnlyTheNewestSamplesOfALongClip) {
    const int length = static_cast<int>(LoopBuffer::kKeep) * 3;
    LoopBuffer b(length, true);
    // 100 more than the store keeps, yet far less than the clip's length, so index 0 is lost
    // through the store's limit and not through the clip wrapping.
    std::vector<float> s(static_cast<size_t>(LoopBuffer::kKeep) + 100, 1.0f);
    s.back() = 7;
    b.Write(s.data(), static_cast<int64_t>(s.size()));
    float out[2];
    b.Read(out, 2, b.Position() - 1);
    EXPECT_EQ(out[0], 1.0f);
    EXPECT_EQ(out[1], 7.0f);
    b.Read(out, 2, 0);  // overwritten in the store: reads as silence, never as someone else's sample
    EXPECT_EQ(out[0], 0.0f);
}

TEST_F(MicrophoneTest, PositionFollowsTheGameClockAndGetDataWrapsTheClip) {
    auto& mic = Add(std::make_unique<CountingVoice>());
    ASSERT_TRUE(mic.Start("count", true, 1, kRate));  // a 1 s clip
    EXPECT_EQ(mic.Position(), 0);
    Step(0.5);
    // Half a second is 8000 samples, indices 0 to 7999, and the position names the last one.
    EXPECT_EQ(mic.Position(), kRate / 2 - 1);
    Step(0.75);  // 1.25 s: wrapped once
    const int p = mic.Position();
    EXPECT_EQ(p, kRate / 4 - 1);
    float w[4];
    mic.GetData(w, 4, p - 1);
    // 1.25 s is 20000 samples, so the newest is number 19999 at index 3999. Index 3998 holds 19998
    // from the second lap, while index 4000 still holds 4000 from the first.
    EXPECT_EQ(w[0], static_cast<float>(kRate + p - 1));
    EXPECT_EQ(w[1], static_cast<float>(kRate + p));
    EXPECT_EQ(w[2], static_cast<float>(p + 1));  // the oldest sample of the clip, from the first lap
    mic.GetData(w, 2, kRate - 1);                // offset at the end wraps to the start
    EXPECT_EQ(w[0], static_cast<float>(kRate - 1));
    EXPECT_EQ(w[1], static_cast<float>(kRate));

    mic.End("count");
    EXPECT_FALSE(mic.IsRecording());
    EXPECT_EQ(mic.Position(), 0);
}

TEST_F(MicrophoneTest, TimelineParsesCommentsAndHolds) {
    std::string err;
    // One text covers a comment line, an empty line, a trailing comment, a leading tab and a
    // Windows line end.
    auto t = VoiceTimeline::Parse("# a scripted player\n\n0.5 1.5  # walk\n\t2 9\r\n2 0\n3.25 12\n", err);
    ASSERT_TRUE(t) << err;
    struct {
        double at;
        float loud;
    } cases[] = {{0, 0}, {0.49, 0}, {0.5, 1.5}, {1.99, 1.5}, {2, 0}, {3.25, 12}, {100, 12}};
    // A level begins exactly at its time and holds until the next entry; the last one holds
    // without end, and before the first entry the voice is silent.
    for (const auto& c : cases) EXPECT_EQ(t->LoudnessAt(c.at), c.loud) << "at " << c.at;
}

TEST_F(MicrophoneTest, TimelineRefusesBadLinesByNumber) {
    struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"0 1\n1 loud\n", "line 2: expected \"<seconds> <loudness>\""},
        {"0 1 2\n", "line 1: expected"},
        {"# c\n5\n", "line 2: expected"},
        {"0 1\n\n-1 3\n", "line 3: the time must be 0 or more"},
        {"0 -3\n", "line 1: the loudness must be 0 or more"},
        {"0 nan\n", "line 1: the loudness"},
        {"2 1\n1 1\n", "line 2: the time goes back"},
        {"1.5s 3\n", "line 1: expected"},
        {"0 0\n1e60 3\n", "line 2: the time must be at most"},  // found by fuzzing: overflowed a sample count
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_FALSE(VoiceTimeline::Parse(c.text, err)) << c.text;
        EXPECT_NE(err.find(c.says), std::string::npos) << c.text << " -> " << err;
    }
}

TEST_F(MicrophoneTest, TimelineReadsBackThroughTheMeter) {
    std::string err;
    auto t = VoiceTimeline::Parse("0 0\n1 1.2\n2 8\n3 80\n", err);
    ASSERT_TRUE(t) << err;
    auto& mic = Add(std::move(t));
    ASSERT_TRUE(StartFirst(mic));
    struct {
        double until;
        float loud;
    } cases[] = {{0.5, 0}, {1.5, 1.2f}, {2.5, 8}, {3.5, 80}};
    // Readings fall in the middle of a held level, so the 16 ms window never mixes two of them. A
    // loudness of 80 needs a mean of 80 / 75, about 1.07, which shows that samples above full
    // scale are not clamped on the way.
    for (const auto& c : cases) {
        Step(c.until - Now());
        EXPECT_NEAR(Loudness(mic), c.loud, 1e-4) << "at " << c.until;
    }
}

TEST_F(MicrophoneTest, FileAdvancesOnTheGameClockWithItsTimeScale) {
    // A ramp: sample i holds i / n, so the newest sample tells how far the file has played.
    const int n = kRate;  // 1 s
    std::vector<float> ramp(n);
    for (int i = 0; i < n; ++i) ramp[i] = static_cast<float>(i) / n;
    std::string err;
    auto file = VoiceFile::Load(WriteFile("AudioRamp.f32", ramp.data(), ramp.size() * 4), err);
    ASSERT_TRUE(file) << err;
    auto& mic = Add(std::move(file));
    ASSERT_TRUE(StartFirst(mic));
    // Reads the one sample at the write position; call it only once something has been recorded.
    auto newest = [&] {
        float x;
        mic.GetData(&x, 1, mic.Position());
        return x;
    };

    eng->GetClock().SetTimeScale(0.5f);
    Step(1);  // 0.5 s of game time
    EXPECT_EQ(mic.Position(), n / 2 - 1);
    EXPECT_FLOAT_EQ(newest(), static_cast<float>(n / 2 - 1) / n);
    // With game time stopped nothing is recorded, though Step still runs.
    eng->GetClock().SetTimeScale(0);
    Step(1);
    EXPECT_EQ(mic.Position(), n / 2 - 1);
    eng->GetClock().SetTimeScale(2);
    // Two more seconds of game time make 2.5 s, or 40000 samples, so the position is 39999. The
    // file lasts 1 s and doesn't start over.
    Step(1);  // 2.5 s: past the end, silence goes on being recorded
    EXPECT_EQ(mic.Position(), 5 * n / 2 - 1);
    EXPECT_EQ(newest(), 0.0f);
    EXPECT_EQ(Loudness(mic), 0.0f);
}

TEST_F(MicrophoneTest, WavVoiceIsConvertedToMono16k) {
    std::string err;
    auto file =
        VoiceFile::Load(std::string(SHOUTY_FIXTURES) + "/AudioVoiceDc.wav", err);  // 8 kHz stereo, 0.25
    ASSERT_TRUE(file) << err;
    // One second must come out as about 16000 samples; without the rate conversion it would be
    // 8000. The slack of 64 samples (4 ms) leaves room for the resampler's edges.
    EXPECT_NEAR(static_cast<double>(file->SampleCount()), kRate, 64);
    auto& mic = Add(std::move(file));
    ASSERT_TRUE(StartFirst(mic));
    Step(0.5);
    EXPECT_NEAR(Loudness(mic), 0.25 * 75, 0.05);
}

// A 16-bit PCM WAV header over `dataBytes` of silence.
std::string Wav(uint32_t rate, uint16_t channels, uint32_t dataBytes) {
    // The four dashes fill the place of the RIFF size, which is never set. The refusals expected
    // below concern the rate, channels and length, so the loader has to get past that field.
    std::string w = "RIFF----WAVEfmt ";
    // Appends the lowest `bytes` bytes of v, low byte first as WAV wants: le(16, 4) gives 10 00 00
    // 00 in hex.
    auto le = [&w](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) w += static_cast<char>(v >> (8 * i) & 0xff);
    };
    le(16, 4);
    le(1, 2);  // PCM
    le(channels, 2);
    le(rate, 4);
    // Bytes per second, then bytes per sample frame; the 2 is the size of a 16-bit sample.
    le(rate * channels * 2, 4);
    le(channels * 2u, 2);
    le(16, 2);
    w += "data";
    le(dataBytes, 4);
    w.append(dataBytes, '\0');
    return w;
}

TEST_F(MicrophoneTest, BrokenVoiceFilesAreRefusedWithTheReason) {
    const char odd[6] = {};
    const float nan = std::nanf("");
    // 9,700,000 bytes are 4,850,000 mono samples, which at 8000 Hz last 606.25 s, just over the
    // limit of 600 s.
    const std::string oneHz = Wav(1, 1, 200), noChannels = Wav(16000, 0, 200), long8k = Wav(8000, 1, 9700000);
    const std::string zero = data_.path() + "/zero.raw", fifo = data_.path() + "/fifo.voice",
                      huge = data_.path() + "/huge.f32";
    // /dev/zero never ends, and opening a pipe for reading blocks until someone writes. Both must
    // be refused by their file type before a read is tried, or the test hangs.
    ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(huge).close();
    // Resizing sets the length without writing data, so the file takes hardly any disk space where
    // sparse files are supported. The shift is done in uintmax_t because 100 << 30 doesn't fit in
    // 32 bits.
    std::filesystem::resize_file(huge, uintmax_t{100} << 30);
    struct {
        std::string file;
        const char* says;
    } cases[] = {
        {WriteFile("odd.raw", odd, sizeof odd), "not a whole number of float32 samples"},
        {WriteFile("nan.f32", &nan, sizeof nan), "sample 0 is not a number"},
        {WriteFile("bad.wav", odd, sizeof odd), "not a readable WAV"},
        // Each of these took gigabytes or never ended.
        {WriteFile("1hz.wav", oneHz.data(), oneHz.size()),
         "a rate of 1 Hz, where a recording has 8000 to 192000"},
        {WriteFile("mute.wav", noChannels.data(), noChannels.size()), "0 channels"},
        {WriteFile("long.wav", long8k.data(), long8k.size()), "606 s, longer than the 600 s"},
        {zero, "not a regular file"},
        {fifo, "not a regular file"},
        {huge, "100 GB, more than the 37 MB"},
        {data_.path() + "/missing.voice", "can't read"},
        {std::string(SHOUTY_FIXTURES) + "/AudioBad.voice", "AudioBad.voice, line 3: expected"},
        {data_.path() + "/voice.mp3", "not a voice file"},
    };
    // voice.mp3 is never created: its refusal has to come from the name, since a failed read would
    // say "can't read" as it does for missing.voice.
    for (const auto& c : cases) {
        std::string err;
        EXPECT_FALSE(LoadVoiceFile(c.file, err)) << c.file;
        EXPECT_NE(err.find(c.says), std::string::npos) << c.file << " -> " << err;
    }
}

TEST_F(MicrophoneTest, KeyboardSpeaksAtThreeShoutsAtTwelveAndScreamsAtFortyFive) {
    VoiceKeysHeld keys;
    // The lambda captures `keys` by reference, so a change made in the loop below reaches the
    // voice without a new Start.
    auto& mic = Add(std::make_unique<KeyboardVoice>([&] { return keys; },
                                                    VoiceKeyLevels{.speak = 3, .shout = 12, .scream = 45}));
    ASSERT_TRUE(StartFirst(mic));
    struct {
        bool speak, shout, scream;
        float loud;
    } cases[] = {{false, false, false, 0}, {true, false, false, 3}, {false, true, false, 12},
                 {true, true, false, 12},  {true, false, true, 45}, {true, true, true, 45},
                 {false, false, false, 0}};
    for (const auto& c : cases) {
        keys = {c.speak, c.shout, c.scream};
        // 0.1 s is 1600 samples, well over the meter's 256, so no sample of the previous case is
        // left in the window. With several keys held the loudest level wins and they don't add up:
        // speak and shout give 12, not 15.
        Step(0.1);
        EXPECT_NEAR(Loudness(mic), c.loud, 1e-4) << c.speak << c.shout << c.scream;
    }
}

// Without a scream level the scream key is no louder than the others held with it.
TEST_F(MicrophoneTest, KeyboardWithoutAScreamLevelShoutsAtMost) {
    VoiceKeysHeld keys{.speak = true, .shout = true, .scream = true};
    auto& mic =
        Add(std::make_unique<KeyboardVoice>([&] { return keys; }, VoiceKeyLevels{.speak = 3, .shout = 12}));
    ASSERT_TRUE(StartFirst(mic));
    Step(0.1);
    EXPECT_NEAR(Loudness(mic), 12, 1e-4);
    // The source's description must not offer a key that has no level of its own.
    EXPECT_EQ(mic.SourceName().find("scream"), std::string::npos);
}

TEST_F(MicrophoneTest, NoMicrophoneRecordsNothingReadsZeroAndSaysSoOnce) {
    LogCapture log;
    auto& mic = Add(nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(mic.ListDevices().empty());
        // Start is called directly because StartFirst would stop at the empty device list and
        // never reach it.
        EXPECT_FALSE(mic.Start("default", true, 999, kRate));
        Step(0.5);
        EXPECT_EQ(Loudness(mic), 0.0f);
    }
    // The array begins as ones, so a 0 afterwards proves that GetData clears the caller's buffer
    // even when it returns false.
    float w[4] = {1, 1, 1, 1};
    EXPECT_FALSE(mic.GetData(w, 4, 0));
    EXPECT_EQ(w[3], 0.0f);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "no microphone (test); the voice is silent");
}

TEST_F(MicrophoneTest, RefusedDeviceFallsSilentOrToTheKeyboard) {
    struct {
        bool keyboard;
        float loud;
        const char* says;
    } cases[] = {{false, 0, "no microphone (access refused); the voice is silent"},
                 {true, 12, "no microphone (access refused); the voice comes from the keyboard"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyboard);
        LogCapture log;
        std::unique_ptr<VoiceSource> keys;
        if (c.keyboard)
            keys = std::make_unique<KeyboardVoice>([] { return VoiceKeysHeld{.shout = true}; },
                                                   VoiceKeyLevels{.speak = 3, .shout = 12});
        // Made on the stack and not added to the engine, so each case gets a fresh microphone with
        // its own record of what it has already logged.
        Microphone mic(*eng, std::make_unique<RefusingVoice>(), "test", std::move(keys));
        // The second round refuses again but must not log again; the check after the loop expects
        // a single line.
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(StartFirst(mic), c.keyboard);
            Step(0.1);
            EXPECT_NEAR(Loudness(mic), c.loud, 1e-4);
        }
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].find(c.says), 0u) << log.lines[0];
    }
}

// A device that opens and hears nothing: `perFrame` silent samples each frame (none at all for 0).
class SilentDevice : public CountingVoice {
public:
    explicit SilentDevice(size_t perFrame) : perFrame_(perFrame) {}
    bool Live() const override { return true; }
    // Appends and leaves what is already in `out` alone.
    void Drain(std::vector<float>& out) override { out.insert(out.end(), perFrame_, 0.0f); }

private:
    size_t perFrame_;
};

TEST_F(MicrophoneTest, TheKeysSpeakOverADeviceThatHearsNothing) {
    // 267 is one frame's worth at 60 frames a second (16000 / 60 = 266.7). With 0 the device never
    // advances the clip, so the keys must supply the samples themselves for the meter to reach
    // 256.
    for (size_t perFrame : {size_t{267}, size_t{0}}) {
        SCOPED_TRACE(perFrame);
        VoiceKeysHeld keys;
        Microphone mic(
            *eng, std::make_unique<SilentDevice>(perFrame), "test",
            std::make_unique<KeyboardVoice>([&] { return keys; }, VoiceKeyLevels{.speak = 3, .shout = 12}));
        ASSERT_TRUE(StartFirst(mic));
        struct {
            bool speak, shout;
            float loud;
        } cases[] = {{false, false, 0}, {true, false, 3}, {true, true, 12}, {false, false, 0}};
        for (const auto& c : cases) {
            keys = {.speak = c.speak, .shout = c.shout};
            for (int f = 0; f < 6; ++f) {
                // This microphone isn't an engine service, so nothing else calls BeginFrame for
                // it. Six frames make 0.1 s, enough to push the previous case out of the window.
                mic.BeginFrame(*eng);
                Step(1.0 / 60);
            }
            EXPECT_NEAR(Loudness(mic), c.loud, 1e-4) << c.speak << c.shout;
        }
    }
}

TEST_F(MicrophoneTest, MeterIsZeroUntil256SamplesAndJustAfterTheClipWraps) {
    std::string err;
    auto& mic = Add(VoiceTimeline::Parse("0 6\n", err));
    ASSERT_TRUE(mic.Start("x", true, 1, kRate));
    // Runs one frame exactly n samples long, which lets the table below stop on either side of a
    // limit.
    auto samples = [&](int n) { eng->Frame(static_cast<double>(n) / kRate); };
    struct {
        int more;  // samples recorded before the reading
        int position;
        // The counts add up: 255, 256, 15999, 16000, then 16100 and 16256, which wrap to positions
        // 99 and 255.
        float loud;
    } cases[] = {{255, 254, 0},     {1, 255, 6},  {kRate - 257, kRate - 2, 6},
                 {1, kRate - 1, 6}, {100, 99, 0},  // the clip wrapped: too little behind the write position
                 {156, 255, 6}};
    for (const auto& c : cases) {
        samples(c.more);
        EXPECT_EQ(mic.Position(), c.position);
        EXPECT_NEAR(Loudness(mic), c.loud, 1e-4) << "at " << c.position;
    }
}

// A device whose samples arrive whenever the test hands them over, as a capture thread would.
class HandedVoice : public VoiceSource {
public:
    std::string Describe() const override { return "handed"; }
    std::vector<std::string> Devices() override { return {"hand"}; }
    bool Open(const std::string&, int, std::string&) override { return true; }
    bool Live() const override { return true; }
    // Clearing after the copy hands each sample over once; without it the next drain would record
    // the same sound again.
    void Drain(std::vector<float>& out) override {
        out.insert(out.end(), arrived.begin(), arrived.end());
        arrived.clear();
    }
    std::vector<float> arrived;
};

// A reading hears what the device delivered up to that moment, not only up to the frame's start: within
// a frame, samples that came since are read too.
TEST_F(MicrophoneTest, AReadingHearsTheNewestSamplesOfALiveDevice) {
    auto voice = std::make_unique<HandedVoice>();
    // Taken before the move, since `voice` is null afterwards. The pointer stays good as long as
    // the microphone in the engine keeps the source.
    HandedVoice* hand = voice.get();
    auto& mic = Add(std::move(voice));
    ASSERT_TRUE(StartFirst(mic));
    hand->arrived.assign(256, 0.0f);
    eng->Frame(1.0 / 60);
    EXPECT_EQ(Loudness(mic), 0.0f) << "silence so far";
    for (int i = 0; i < 256; ++i) hand->arrived.push_back(LoudnessSample(3, i));
    // No frame runs between the delivery and this reading. Loudness asks for Position first, so
    // the new samples must be drained by then: position 511 gives the window 256 to 511, all
    // speech, while a stale 255 would give the silence before it.
    EXPECT_NEAR(Loudness(mic), 3.0f, 1e-4) << "speech delivered after the frame began";
    EXPECT_EQ(mic.Position(), 511);
}

}  // namespace
