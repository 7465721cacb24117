#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/EngineSetup.h"
#include "engine/app/Input.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/VoiceSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/io/SceneLoader.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/core/Ad.h"
#include "game/core/Game.h"
#include "game/core/Globe.h"
#include "game/core/LocalAdService.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/hero/Player.h"
#include "game/paint/DrawControl.h"
#include "game/paint/Head.h"
#include "game/registry.h"
#include "game/screens/Chapter.h"
#include "game/screens/World.h"
#include "support/EngineFixture.h"

namespace game_test {

// A voice the test turns up and down: every sample reads back as `loudness` through the meter.
class DialVoice : public engine::VoiceSource {
public:
    explicit DialVoice(float* loudness) : loudness_(loudness) {}
    std::string Describe() const override { return "test voice"; }
    std::vector<std::string> Devices() override { return {"test voice"}; }
    bool Open(const std::string&, int, std::string&) override { return true; }
    void Generate(int64_t first, std::span<float> out) override {
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = amplitude_ >= 0 ? ((first + static_cast<int64_t>(i)) % 2 ? -amplitude_ : amplitude_)
                                     : engine::LoudnessSample(*loudness_, first + static_cast<int64_t>(i));
    }
    // Samples of exactly this amplitude, alternating in sign, instead of the dial (meter tests).
    void SetAmplitude(float a) { amplitude_ = a; }

private:
    float* loudness_;
    float amplitude_ = -1;
};

// The game's own statics back to a fresh start, so no test sees another's progress.
inline void ResetGameStatics() {
    game::ResetRunState();
    game::Ad::SetServiceFactory(nullptr);
    game::LocalAdService::SetDefaultMode(game::AdMode::Ready);
}

// The real game in the test process: the shipped scenes and types with the fixture scenes laid over
// them, a fresh data folder, a 540x960 screen, a pointer the test drives, a voice the test turns like a
// dial, and no sound device.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameStatics();
        BeforeEngine();
        engine::EngineConfig cfg;
        cfg.assetsRoot = AssetsRoot();
        cfg.dataDir = data.path();
        eng = engine::MakeEngine(cfg);
        eng->Res().SetOverlay(testing_support::FixtureAssets());
        game::RegisterGameTypes(eng->Types());
        eng->AddService(std::make_unique<engine::Screen>(540, 960));
        input = &eng->AddService(std::make_unique<engine::Input>(*eng));
        eng->AddService(std::make_unique<engine::SpriteLibrary>(eng->Res()));
        audio =
            &eng->AddService(std::make_unique<engine::AudioOutput>(*eng, engine::AudioOutput::Device::None));
        auto src = std::make_unique<DialVoice>(&loudness);
        voice = src.get();
        mic = &eng->AddService(std::make_unique<engine::Microphone>(*eng, std::move(src)));
        AfterEngine();
    }
    void TearDown() override {
        // The advertisement client holds tweens and nodes of this engine: it goes first.
        ResetGameStatics();
        eng.reset();
    }
    virtual std::string AssetsRoot() const { return SHOUTY_ASSETS; }
    virtual void BeforeEngine() {}
    virtual void AfterEngine() {}

    // --- scenes
    bool Load(const std::string& scene) { return eng->LoadSceneNow(scene); }
    // Loads a scene and runs its first frame (its behaviours' Start).
    void Open(const std::string& name) {
        ASSERT_TRUE(eng->LoadSceneNow(name)) << name;
        Frames(1);
    }
    engine::Scene& S() { return *eng->ActiveScene(); }
    engine::Scene& scene() { return *eng->ActiveScene(); }
    const std::string& Active() { return eng->Scenes().ActiveName(); }
    std::string SceneName() { return eng->Scenes().ActiveName(); }
    engine::Node* Find(const std::string& path) { return S().Find(path); }
    bool Shown(const std::string& path) {
        engine::Node* n = Find(path);
        return n && n->ActiveInHierarchy();
    }
    std::string TextAt(const std::string& path) {
        engine::Node* n = Find(path);
        auto* t = n ? n->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
    game::Player& Hero() { return *Find("world/player")->GetComponent<game::Player>(); }
    game::World& W() { return *Find("world")->GetComponent<game::World>(); }
    // Builds a node tree from inline data in the live scene.
    engine::Node* Build(const std::string& json, engine::Node* parent = nullptr) {
        return testing_support::BuildNodes(*eng, S(), json, parent);
    }
    engine::Prefs& Prefs() { return eng->GetPrefs(); }
    // What the scene loader says of a node whose one component `type` sets `field` to `value` in the live
    // scene: "" if it was taken.
    std::string FieldRefusal(const std::string& type, const std::string& field, const nlohmann::json& value) {
        engine::SceneLoader loader(eng->Types(), eng->Res());
        const nlohmann::json node = {{"name", "probe"}, {"components", {{{"type", type}, {field, value}}}}};
        std::string err;
        if (engine::Node* n = loader.InstantiateJson(S(), node, nullptr, err)) {
            n->Destroy();
            return "";
        }
        return err.empty() ? "refused without a word" : err;
    }

    // --- sound
    // How often the clip has been played so far.
    int Plays(const std::string& clip) {
        int n = 0;
        for (const auto& p : audio->PlayLog()) n += p.clip == clip;
        return n;
    }

    // --- time
    void Step(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->Frame(1.0 / 60.0);
    }
    double Now() { return eng->GetClock().Time(); }
    // The voice held at `voice` for `seconds`.
    void Say(float voice, double seconds) {
        loudness = voice;
        Step(seconds);
    }
    // Steps until `scene` is the active one, at most `seconds`; whether it is.
    bool StepUntil(const std::string& scene, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && Active() != scene; ++i) Frames(1);
        return Active() == scene;
    }

    // --- the pointer
    // Clicks a button as code would.
    void Click(const std::string& path) {
        engine::Node* n = Find(path);
        ASSERT_NE(n, nullptr) << path;
        auto* b = n->GetComponent<engine::Button>();
        ASSERT_NE(b, nullptr) << path;
        ASSERT_TRUE(b->IsInteractable()) << path << " can't be clicked";
        b->Click();
    }
    // A tap at the middle of a UI node, as a finger would: press one frame, release the next.
    void Tap(const std::string& path) {
        engine::Node* n = Find(path);
        ASSERT_NE(n, nullptr) << "no node " << path << " in " << SceneName();
        auto c = engine::UiScreenCenter(*n, {540, 960});
        ASSERT_TRUE(c) << path << " is not on the screen";
        Press(*c);
        Release(*c);
    }
    void Press(engine::Vec2 px) {
        input->PushPointer(engine::Input::PointerKind::Move, px);
        input->PushPointer(engine::Input::PointerKind::Down, px);
        Frames(1);
    }
    void MoveTo(engine::Vec2 px) {
        input->PushPointer(engine::Input::PointerKind::Move, px);
        Frames(1);
    }
    void Release(engine::Vec2 px) {
        input->PushPointer(engine::Input::PointerKind::Up, px);
        Frames(1);
    }

    testing_support::TempDir data;
    std::unique_ptr<engine::Engine> eng;
    engine::Input* input = nullptr;
    engine::AudioOutput* audio = nullptr;
    engine::Microphone* mic = nullptr;
    DialVoice* voice = nullptr;
    float loudness = 0;
};

}  // namespace game_test
