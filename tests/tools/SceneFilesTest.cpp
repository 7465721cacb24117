#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/registry.h"
#include "support/EngineFixture.h"

namespace {

// The engine with the game's types, over the shipped assets and a data folder of its own.
struct GameEngine {
    testing_support::TempDir data;
    std::unique_ptr<engine::Engine> engine = [this] {
        engine::EngineConfig cfg;
        cfg.assetsRoot = SHOUTY_ASSETS;
        cfg.dataDir = data.path();
        auto e = engine::MakeEngine(cfg);
        game::RegisterGameTypes(e->Types());
        return e;
    }();
};

// Every scene the game ships loads with the game's own types: a typo in a scene fails here, not in a
// player's hands.
TEST(SceneFiles, EverySceneLoads) {
    const std::filesystem::path dir = std::filesystem::path(SHOUTY_ASSETS) / "scenes";
    if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no scenes yet";
    GameEngine game;
    engine::Engine& e = *game.engine;
    int n = 0;
    for (const auto& f : std::filesystem::directory_iterator(dir)) {
        if (f.path().extension() != ".json") continue;
        testing_support::LogCapture log;
        const std::string name = f.path().stem().string();
        ASSERT_TRUE(e.LoadSceneNow(name)) << name << ": " << (log.lines.empty() ? "" : log.lines.front());
        ++n;
        // Every node a component's code looks up is in the scene.
        engine::Scene& s = *e.ActiveScene();
        std::vector<engine::Node*> stack{s.Root()};
        while (!stack.empty()) {
            engine::Node* node = stack.back();
            stack.pop_back();
            for (const auto& c : node->Components()) {
                if (!c->Type()) continue;
                for (const auto& need : c->Type()->AllNeeds())
                    EXPECT_NE(engine::ResolveNodePath(s, node, need), nullptr)
                        << name << ": " << node->Path() << " (" << c->Type()->name << ") needs " << need;
            }
            for (const auto& ch : node->Children()) stack.push_back(ch.get());
        }
    }
    RecordProperty("scenes", n);
}

// A level's sprites sort between its drifting background and its heads-up display: no prop, in this level or
// one to come, draws over a button, the meter or a line.
TEST(SceneFiles, EveryLevelsArtLiesBetweenItsBackdropAndItsHud) {
    const std::filesystem::path dir = std::filesystem::path(SHOUTY_ASSETS) / "scenes";
    GameEngine game;
    engine::Engine& e = *game.engine;
    for (const auto& f : std::filesystem::directory_iterator(dir)) {
        const std::string name = f.path().stem().string();
        if (!name.starts_with("Level")) continue;
        ASSERT_TRUE(e.LoadSceneNow(name)) << name;
        engine::Scene& s = *e.ActiveScene();
        const auto* hud = s.Find("Canvas")->GetComponent<engine::Canvas>();
        const auto* back = s.Find("Canvas/moveBg")->GetComponent<engine::Canvas>();
        ASSERT_TRUE(hud && back) << name;
        ASSERT_TRUE(back->IsLayer()) << name << ": the backdrop is a layer of its own";
        for (auto* sr : s.FindComponents<engine::SpriteRenderer>(true)) {
            EXPECT_LT(sr->sortingOrder, hud->sortingOrder) << name << ": " << sr->node()->Path();
            EXPECT_GT(sr->sortingOrder, back->sortingOrder) << name << ": " << sr->node()->Path();
        }
    }
}

}  // namespace
