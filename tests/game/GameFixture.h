/*
 * Runs the game in tests without a sound device, with a microphone fed by a voice that the test
 * controls. SetUp clears the game's statics and builds an engine with its services; a test then
 * loads a scene, turns `loudness`, and calls Step to let frames pass. The voice reads `loudness`
 * through a pointer whenever samples are generated, so a new value needs no further call.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/VoiceSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "engine/io/SceneLoader.h"
#include "game/core/Ad.h"
#include "game/core/Game.h"
#include "game/core/Globe.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/hero/Player.h"
#include "game/registry.h"
#include "game/screens/Chapter.h"
#include "game/screens/World.h"
#include "support/EngineFixture.h"

namespace game_test {

// A voice the test turns up and down: every sample reads back as `loudness` through the meter.
class DialVoice : public engine::VoiceSource {
public:
    // Keeps the pointer, not the value: the float must outlive the voice.
    explicit DialVoice(float* loudness) : loudness_(loudness) {}
    std::string Describe() const override { return "test voice"; }
    std::vector<std::string> Devices() override { return {"test voice"}; }
    bool Open(const std::string&, int, std::string&) override { return true; }
    // `first` counts samples from the start of the stream, not of the block, so the alternating
    // signs carry on across blocks: with first = 101, the first sample is odd and gets -amplitude.
    void Generate(int64_t first, std::span<float> out) override {
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = amplitude_ >= 0 ? ((first + static_cast<int64_t>(i)) % 2 ? -amplitude_ : amplitude_)
                                     : engine::LoudnessSample(*loudness_, first + static_cast<int64_t>(i));
    }
    // Samples of exactly this amplitude, alternating in sign, instead of the dial (meter tests).
    void SetAmplitude(float a) { amplitude_ = a; }

private:
    float* loudness_;
    // Negative means the dial is in use; 0 is already a fixed amplitude and gives silence.
    float amplitude_ = -1;
};

// The real game over the shipped assets, with a test voice and no sound device.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStatics();
        engine::EngineConfig cfg;
        cfg.assetsRoot = SHOUTY_ASSETS;
        cfg.dataDir = data.path();
        eng = std::make_unique<engine::Engine>(cfg);
        eng->Res().SetOverlay(testing_support::FixtureAssets());
        game::RegisterGameTypes(eng->Types());
        audio =
            &eng->AddService(std::make_unique<engine::AudioOutput>(*eng, engine::AudioOutput::Device::None));
        auto src = std::make_unique<DialVoice>(&loudness);
        // Taken before ownership moves to the microphone, so that tests can still call
        // SetAmplitude.
        voice = src.get();
        mic = &eng->AddService(std::make_unique<engine::Microphone>(*eng, std::move(src)));
    }
    void TearDown() override {
        // The engine goes first, so that anything its teardown writes to the statics is cleared as
        // well.
        eng.reset();
        ResetStatics();
    }
    // These statics outlive an engine, so one test's progress would otherwise show in the next.
    static void ResetStatics() {
        game::Globe::Reset();
        game::Tool::ResetStatics();
        game::Chapter::ResetStatics();
        game::Ad::ResetStatics();
        game::SoundManager::ResetStatics();
        game::Game::ResetStatics();
    }

    bool Load(const std::string& scene) { return eng->LoadSceneNow(scene); }
    // Needs an active scene, so call Load first; Find, Hero, W and Build all go through it.
    engine::Scene& S() { return *eng->ActiveScene(); }
    engine::Node* Find(const std::string& path) { return S().Find(path); }
    // For scenes with a Player on world/player; the lookup isn't checked. The same holds for W and
    // its World.
    game::Player& Hero() { return *Find("world/player")->GetComponent<game::Player>(); }
    game::World& W() { return *Find("world")->GetComponent<game::World>(); }
    // Builds a node tree from inline data in the live scene.
    engine::Node* Build(const std::string& json, engine::Node* parent = nullptr) {
        std::string err;
        engine::SceneLoader loader(eng->Types(), eng->Res());
        engine::Node* n = loader.InstantiateJson(S(), nlohmann::json::parse(json), parent, err);
        // A failed build marks the test as failed but doesn't stop it, and the caller gets null.
        EXPECT_NE(n, nullptr) << err;
        return n;
    }
    void Step(double seconds) {
        // Rounded to whole frames: 0.1 s gives 6, while anything under half a frame, such as 0.005
        // s, runs none.
        const int frames = static_cast<int>(std::lround(seconds * 60.0));
        for (int i = 0; i < frames; ++i) eng->Frame(1.0 / 60.0);
    }
    double Now() { return eng->GetClock().Time(); }

    // Declared before the engine, so the folder is still there while the engine is destroyed.
    testing_support::TempDir data;
    std::unique_ptr<engine::Engine> eng;
    // Borrowed pointers to objects the engine keeps alive, valid from SetUp until TearDown resets
    // it.
    engine::AudioOutput* audio = nullptr;
    engine::Microphone* mic = nullptr;
    DialVoice* voice = nullptr;
    float loudness = 0;
};

}  // namespace game_test
