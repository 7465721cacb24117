/*
 * Checks sound effects from the asset file to the mix: clips are loaded and cached by resource
 * path, an AudioSource plays its current clip, and AudioOutput logs the request and mixes what is
 * sounding. Most tests use an output without a device and call Mix themselves, so levels can be
 * compared exactly enough without timing. The last two open a device, one that fails and SDL's
 * dummy one. Whether a sound has ended is decided by the engine's clock, so stepping frames is
 * enough to test it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/app/EngineSetup.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Resources.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing_support::EngineTest;
using testing_support::FixtureAssets;
using testing_support::LogCapture;

namespace {

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    // The old value is copied, because setenv may invalidate the pointer getenv returned. The name
    // is kept only as a pointer, so it has to outlive this object; string literals do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            // A variable that was unset goes back to being unset, which is different from being
            // empty.
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The fixture clips hold one constant level, so the mix tells which one is sounding.
constexpr float kLowLevel = 0.25f;  // AudioLow: 16-bit mono 22050 Hz, 0.5 s
constexpr float kHighLevel = 0.5f;  // AudioHigh: 8-bit stereo 11025 Hz, 1 s

class AudioEffectsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The output must be added after the base SetUp, which makes the engine it belongs to, and
        // before a test plays anything.
        out = &eng->AddService(std::make_unique<AudioOutput>(*eng, AudioOutput::Device::None));
        Blank();
    }
    AudioSource* NewSource() { return scene().CreateNode("camera")->AddComponent<AudioSource>(); }
    ClipRef Clip(const char* path) { return AudioClip::Load(eng->Res(), path); }
    // One stereo frame from the middle of a mix block, clear of resampling edges.
    float MixLevel() {
        // Samples are interleaved left and right, so 512 frames take 1024 floats and index 2 * 256
        // is the left sample of frame 256.
        std::vector<float> buf(2 * 512);
        out->Mix(buf.data(), 512);
        return buf[2 * 256];
    }

    AudioOutput* out = nullptr;
};

TEST_F(AudioEffectsTest, ClipsOfAnyPcmFormatLoadIntoTheMixFormat) {
    struct Case {
        const char* path;
        double seconds;
        float level;
    } cases[] = {{"sound/AudioLow", 0.5, kLowLevel},
                 {"sound/AudioHigh", 1.0, kHighLevel},
                 {"AudioLow", 0.5, kLowLevel}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ClipRef clip = Clip(c.path);
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->Duration(), c.seconds, 0.01);
        const auto& s = clip->Samples();
        // Halving the frames before multiplying by the channels keeps the index on a left sample,
        // so mid + 1 is the right sample of the same frame.
        const size_t mid = clip->Frames() / 2 * AudioClip::kChannels;
        EXPECT_NEAR(s[mid], c.level, 0.01);
        EXPECT_NEAR(s[mid + 1], c.level, 0.01);  // mono is spread to both channels
    }
}

// A level started again finds its sounds decoded; a missing one is looked for again.
TEST_F(AudioEffectsTest, AClipIsDecodedOnceARun) {
    ClipRef first = Clip("sound/AudioLow");
    ASSERT_TRUE(first);
    // Equality here means the very same clip object, not equal sound data. That is how the test
    // tells a cached clip from one decoded again.
    EXPECT_EQ(Clip("sound/AudioLow"), first);
    eng->Res().ClearCache();
    EXPECT_NE(Clip("sound/AudioLow"), first) << "the cache cleared, the file is read again";
    LogCapture log;
    EXPECT_FALSE(Clip("sound/AudioNothing"));
    EXPECT_FALSE(Clip("sound/AudioNothing"));
    // Two lines for two requests show that a failure isn't cached: a sound file added while the
    // game runs can still be found.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(AudioEffectsTest, MissingOrBrokenClipIsNothingAndOneLogLine) {
    struct Case {
        const char* path;
        const char* says;
    } cases[] = {{"sound/AudioNothing", "no sound clip sound/AudioNothing"},
                 {"sound/AudioBroken", "can't read sound clip sound/AudioBroken"},
                 {"../outside", "is not a resource path"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        EXPECT_FALSE(Clip(c.path));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(c.says), std::string::npos) << log.lines[0];
    }
}

// A source has one voice, so a second Play replaces the first. The log keeps the values as they
// were at each Play: its first entry still says 0.5 after the source's volume has gone to 1.
TEST_F(AudioEffectsTest, SecondEffectInTheSameFrameIsTheOneHeard) {
    AudioSource* src = NewSource();
    src->volume = 0.5f;
    src->clip = Clip("sound/AudioLow");
    src->Play();
    src->volume = 1.0f;
    src->clip = Clip("sound/AudioHigh");
    src->Play();

    ASSERT_EQ(out->PlayLog().size(), 2u);  // both were asked for...
    EXPECT_EQ(out->PlayLog()[0].clip, "sound/AudioLow");
    EXPECT_EQ(out->PlayLog()[0].volume, 0.5f);
    EXPECT_EQ(out->Sounding(), std::vector<std::string>{"sound/AudioHigh"});  // ...one sounds
    EXPECT_NEAR(MixLevel(), kHighLevel, 0.01);
}

// Different sources add up: 0.25 at full volume plus 0.5 at half volume gives 0.5. Setting the
// second to 0 while it sounds leaves 0.25, so SetVolume reaches a sound already playing.
TEST_F(AudioEffectsTest, SourcesMixAndEachObeysItsVolume) {
    AudioSource* a = NewSource();
    AudioSource* b = NewSource();
    a->clip = Clip("sound/AudioLow");
    b->clip = Clip("sound/AudioHigh");
    a->volume = 1.0f;
    b->volume = 0.5f;
    a->Play();
    b->Play();
    EXPECT_NEAR(MixLevel(), kLowLevel + 0.5f * kHighLevel, 0.01);
    b->SetVolume(0);
    EXPECT_NEAR(MixLevel(), kLowLevel, 0.01);
}

// Playing with no clip is a request for silence, not a call to ignore: it stops the earlier sound
// and is logged with an empty name. The single log line comes from the failed load; Play adds
// none.
TEST_F(AudioEffectsTest, SilenceCutsTheEffectBefore) {
    AudioSource* src = NewSource();
    src->clip = Clip("sound/AudioHigh");
    src->Play();
    LogCapture log;
    src->clip = Clip("sound/AudioMissing");
    src->Play();
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_FALSE(src->IsPlaying());
    EXPECT_TRUE(out->Sounding().empty());
    EXPECT_EQ(MixLevel(), 0.0f);
    EXPECT_EQ(out->PlayLog().back().clip, "");
}

// The clip lasts 0.5 s, so it still plays after 0.4 s and is over after 0.6 s, even with the time
// scale at 0.
TEST_F(AudioEffectsTest, PlayingEndsWithTheClipOnTheUnscaledClock) {
    AudioSource* src = NewSource();
    src->clip = Clip("sound/AudioLow");  // 0.5 s
    eng->GetClock().SetTimeScale(0);     // a paused game still hears its effects end
    src->Play();
    Step(0.4);
    EXPECT_TRUE(src->IsPlaying());
    Step(0.2);
    EXPECT_FALSE(src->IsPlaying());
    EXPECT_TRUE(out->Sounding().empty());

    src->loop = true;
    src->Play();
    // Two seconds are four lengths of the clip, so only looping can keep it playing; Stop is then
    // what ends it.
    Step(2);
    EXPECT_TRUE(src->IsPlaying());
    src->Stop();
    EXPECT_FALSE(src->IsPlaying());
}

TEST_F(AudioEffectsTest, DestroyedOrDisabledSourceFallsSilent) {
    AudioSource* a = NewSource();
    a->clip = Clip("sound/AudioHigh");
    a->Play();
    // Disabling takes effect at once, with no frame in between. Destroying the node below is
    // checked after one frame.
    a->SetEnabled(false);
    EXPECT_TRUE(out->Sounding().empty());

    AudioSource* b = NewSource();
    b->clip = Clip("sound/AudioHigh");
    b->Play();
    b->node()->Destroy();
    Frames(1);
    EXPECT_TRUE(out->Sounding().empty());
}

TEST_F(AudioEffectsTest, SceneDataNamesClipsByResourcePath) {
    std::string err;
    // The outer braces after "components" make an array with one object in it; the scene loader is
    // given the same shape as a node in a scene file.
    nlohmann::json j = {
        {"name", "cam"},
        {"components", {{{"type", "AudioSource"}, {"clip", "sound/AudioHigh"}, {"volume", 0.3}}}}};
    SceneLoader loader(eng->Types(), eng->Res());
    Node* n = loader.InstantiateJson(scene(), j, nullptr, err);
    ASSERT_TRUE(n) << err;
    auto* src = n->GetComponent<AudioSource>();
    ASSERT_TRUE(src && src->clip);
    EXPECT_EQ(src->clip->Name(), "sound/AudioHigh");
    EXPECT_FLOAT_EQ(src->volume, 0.3f);

    // A missing clip is silence, not a broken scene; a path that leaves the assets is a data fault.
    LogCapture log;
    // The same node description is used again with only the clip changed, so the path alone
    // decides between a silent source and a refused node.
    j["components"][0]["clip"] = "sound/AudioMissing";
    n = loader.InstantiateJson(scene(), j, nullptr, err);
    ASSERT_TRUE(n) << err;
    EXPECT_FALSE(n->GetComponent<AudioSource>()->clip);
    EXPECT_EQ(log.lines.size(), 1u);
    j["components"][0]["clip"] = "../../etc/passwd";
    EXPECT_FALSE(loader.InstantiateJson(scene(), j, nullptr, err));
    EXPECT_NE(err.find("not a resource path"), std::string::npos) << err;
}

TEST(AudioOutputDevice, NoDeviceIsSilentWithOneLogLineAndTheGameGoesOn) {
    // Declared first, so destroyed last: the driver's name stays in force until the engine and its
    // output are gone.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    // The capture starts before the output is made, so a message logged while opening the device
    // is counted too.
    LogCapture log;
    EngineConfig cfg;
    cfg.assetsRoot = FixtureAssets();
    const auto made = MakeEngine(cfg);
    Engine& eng = *made;
    auto& out = eng.AddService(std::make_unique<AudioOutput>(eng, AudioOutput::Device::Open));
    ASSERT_TRUE(eng.LoadSceneNow("Empty"));
    EXPECT_FALSE(out.HasDevice());

    auto* src = eng.ActiveScene()->CreateNode("cam")->AddComponent<AudioSource>();
    src->clip = AudioClip::Load(eng.Res(), "sound/AudioLow");
    for (int i = 0; i < 3; ++i) {
        src->Play();
        eng.Frame(1.0 / 60);
    }
    // Three frames are 0.05 s of a 0.5 s clip. The source counts as playing even though nothing
    // can be heard, so game code that waits for a sound behaves the same without a device.
    EXPECT_TRUE(src->IsPlaying());
    EXPECT_EQ(out.PlayCount(), 3);
    int said = 0;
    for (const auto& l : log.lines) said += l.find("sounds are silent") != std::string::npos;
    // Three plays but one message: the lack of a device is reported once, not for each sound.
    EXPECT_EQ(said, 1);
}

}  // namespace

namespace {

// The dummy driver opens a real device whose thread mixes while the game plays, stops and replaces sounds.
TEST(AudioOutputDevice, DeviceMixesWhileTheGamePlays) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    EngineConfig cfg;
    cfg.assetsRoot = FixtureAssets();
    const auto made = MakeEngine(cfg);
    Engine& eng = *made;
    auto& out = eng.AddService(std::make_unique<AudioOutput>(eng, AudioOutput::Device::Open));
    ASSERT_TRUE(out.HasDevice());
    ASSERT_TRUE(eng.LoadSceneNow("Empty"));
    auto* src = eng.ActiveScene()->CreateNode("cam")->AddComponent<AudioSource>();
    ClipRef low = AudioClip::Load(eng.Res(), "sound/AudioLow");
    ClipRef high = AudioClip::Load(eng.Res(), "sound/AudioHigh");
    // The intervals 7 and 11 make plays and stops fall in changing order, with both in one frame
    // at 0 and 77. The clip is also swapped each frame, even during a sound, while the device's
    // thread may be mixing it.
    for (int i = 0; i < 120; ++i) {
        src->clip = i % 2 ? low : high;
        if (i % 7 == 0) src->Play();
        if (i % 11 == 0) src->Stop();
        eng.Frame(1.0 / 60);
    }
    src->clip = low;
    src->Play();
    // Twenty frames are 0.33 s, short of the clip's 0.5 s; twenty more make 0.67 s, past its end.
    for (int i = 0; i < 20; ++i) eng.Frame(1.0 / 60);
    EXPECT_TRUE(src->IsPlaying());
    for (int i = 0; i < 20; ++i) eng.Frame(1.0 / 60);
    EXPECT_FALSE(src->IsPlaying());  // 0.5 s: over by the clock, whatever the device's thread reached
}

}  // namespace
