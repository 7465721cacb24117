#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "game/registry.h"
#include "support/EngineFixture.h"

namespace {

// Every scene the game ships loads with the game's own types: a typo in a scene fails here, not in a
// player's hands.
TEST(SceneFiles, EverySceneLoads) {
    const std::filesystem::path dir = std::filesystem::path(SHOUTY_ASSETS) / "scenes";
    if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no scenes yet";
    testing_support::TempDir data;
    engine::EngineConfig cfg;
    cfg.assetsRoot = SHOUTY_ASSETS;
    cfg.dataDir = data.path();
    const auto made = engine::MakeEngine(cfg);
    engine::Engine& e = *made;
    game::RegisterGameTypes(e.Types());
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

}  // namespace
