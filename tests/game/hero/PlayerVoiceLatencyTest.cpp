// How quickly the hero answers the voice, in game time: from the first sample loud enough to walk in the
// microphone's clip to the moment his velocity is set, through the real meter and voice routine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/EngineSetup.h"
#include "engine/app/Input.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/VoiceTimeline.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "game/core/Game.h"
#include "game/core/Globe.h"
#include "game/core/Tool.h"
#include "game/hero/Player.h"
#include "game/registry.h"
#include "support/EngineFixture.h"
#include "support/MotionProbe.h"

namespace {

namespace fs = std::filesystem;

// A flat level: the game's hero on one long ground, with the game's camera and heads-up display.
constexpr const char* kScene = R"({ "nodes": [
  { "prefab": "camera" },
  { "name": "world", "components": [ { "type": "World" } ], "children": [
    { "prefab": "hero", "position": [-2.5, -3.18], "components": [ { "type": "Player" } ] },
    { "name": "grounds", "children": [
      { "name": "ground", "layer": "Ground", "position": [0, -5],
        "components": [ { "type": "BoxCollider", "size": [40, 3] } ] } ] } ] },
  { "prefab": "level_canvas" } ] })";

class PlayerVoiceLatency : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path root = assets_.path();
        for (const char* dir : {"prefabs", "art", "sound"})
            fs::create_directory_symlink(fs::path(SHOUTY_ASSETS) / dir, root / dir);
        fs::create_directories(root / "scenes");
        std::ofstream(root / "scenes" / "HeroVoice.json") << kScene;
    }
    void TearDown() override {
        game::Globe::Reset();
        game::Tool::ResetStatics();
        game::Game::ResetStatics();
    }

    // Seconds from the first walking sample to motion; negative if the hero never moved after the onset.
    double Latency(double onset) {
        engine::EngineConfig cfg;
        cfg.assetsRoot = assets_.path();
        cfg.dataDir = data_.path();
        const auto made = engine::MakeEngine(cfg);
        engine::Engine& e = *made;
        game::RegisterGameTypes(e.Types());
        e.AddService(std::make_unique<engine::Screen>());
        e.AddService(std::make_unique<engine::Input>(e));
        e.AddService(std::make_unique<engine::SpriteLibrary>(e.Res()));
        e.AddService(std::make_unique<engine::AudioOutput>(e, engine::AudioOutput::Device::None));
        std::ostringstream voice;
        voice.precision(9);
        voice << "0 0\n" << onset << " 3\n";
        std::string err;
        auto& mic = e.AddService(
            std::make_unique<engine::Microphone>(e, engine::VoiceTimeline::Parse(voice.str(), err)));
        if (!e.LoadSceneNow("HeroVoice")) return -1;
        game::Player* player = game::Globe::player.Get();
        if (!player) return -1;
        auto* probe = testing_support::MotionProbe::Start(*e.ActiveScene());
        while (probe->seenAt < 0 && e.GetClock().Time() < onset + 1) e.Frame(1.0 / 60.0);
        if (probe->seenAt < onset) return -1;
        const double heard = testing_support::FirstWalkingSample(mic, *player);
        return heard < 0 ? -1 : probe->seenAt - heard;
    }

    testing_support::TempDir assets_, data_;
};

TEST_F(PlayerVoiceLatency, TheHeroWalksWithin60MsOfTheFirstLoudSample) {
    testing_support::LogCapture quiet;
    // Onsets over 0.1 s, after which 60 Hz frames and 0.02 s physics steps line up again: every phase.
    for (int k = 0; k < 20; ++k) {
        const double onset = 1.5 + 0.005 * k + 0.0003;
        const double latency = Latency(onset);
        ASSERT_GE(latency, 0) << "the hero never walked after speech at " << onset << " s";
        EXPECT_LE(latency, 0.060 + 1e-9) << "speech at " << onset << " s";
    }
}

}  // namespace
