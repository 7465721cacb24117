#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Ad.h"
#include "game/core/Game.h"
#include "game/core/Globe.h"
#include "game/core/LocalAdService.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/registry.h"
#include "game/screens/Chapter.h"
#include "game/screens/World.h"
#include "support/EngineFixture.h"

namespace screens_test {

// The game's own statics back to a fresh start, so no test sees another's progress.
inline void ResetGame() {
    game::Ad::ResetStatics();
    game::Ad::SetServiceFactory(nullptr);
    game::LocalAdService::SetDefaultMode(game::AdMode::Ready);
    game::Game::ResetStatics();
    game::Globe::Reset();
    game::Chapter::ResetStatics();
    game::Tool::ResetStatics();
    game::SoundManager::ResetStatics();
    game::World::outcome = {};
}

// An engine over the game's real assets and types, on a fresh data folder, stepped at 60 frames a second.
class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGame();
        engine::EngineConfig cfg;
        cfg.assetsRoot = AssetsRoot();
        cfg.dataDir = data.path();
        eng = std::make_unique<engine::Engine>(cfg);
        game::RegisterGameTypes(eng->Types());
    }
    void TearDown() override {
        // The advertisement client holds tweens and nodes of this engine: it goes first.
        ResetGame();
        eng.reset();
    }
    virtual std::string AssetsRoot() const { return SHOUTY_ASSETS; }

    // The advertisement client over the local service in `mode`, as the app makes it.
    void MakeAds(game::AdMode mode) {
        game::LocalAdService::SetDefaultMode(mode);
        game::Ad::SetServiceFactory(&game::LocalAdService::Make);
        game::Ad::Create();
    }
    game::LocalAdService& Ads() { return static_cast<game::LocalAdService&>(game::Ad::instance->Service()); }

    // Loads a scene and runs its first frame (its behaviours' Start).
    void Open(const std::string& name) {
        ASSERT_TRUE(eng->LoadSceneNow(name)) << name;
        Frames(1);
    }
    void Step(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60.0));
        for (int i = 0; i < frames; ++i) eng->Frame(1.0 / 60.0);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->Frame(1.0 / 60.0);
    }
    const std::string& Active() { return eng->Scenes().ActiveName(); }
    engine::Node* Find(const std::string& path) { return eng->ActiveScene()->Find(path); }
    std::string TextAt(const std::string& path) {
        engine::Node* n = Find(path);
        auto* t = n ? n->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
    bool Shown(const std::string& path) {
        engine::Node* n = Find(path);
        return n && n->ActiveInHierarchy();
    }
    // Clicks a button as a tap does.
    void Click(const std::string& path) {
        engine::Node* n = Find(path);
        ASSERT_NE(n, nullptr) << path;
        auto* b = n->GetComponent<engine::Button>();
        ASSERT_NE(b, nullptr) << path;
        ASSERT_TRUE(b->IsInteractable()) << path << " can't be clicked";
        b->Click();
    }
    engine::Prefs& Prefs() { return eng->GetPrefs(); }

    testing_support::TempDir data;
    std::unique_ptr<engine::Engine> eng;
};

}  // namespace screens_test
