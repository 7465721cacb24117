#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/EngineSetup.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/SceneLoader.h"
#include "support/TempDir.h"

namespace testing_support {

inline std::string FixtureAssets() {
    return std::string(SHOUTY_FIXTURES) + "/assets";
}

// Builds a node tree from inline scene data into a live scene; null, and a failed expectation with the
// loader's message, if the data is bad.
inline engine::Node* BuildNodes(engine::Engine& e, engine::Scene& scene, const std::string& json,
                                engine::Node* parent = nullptr) {
    std::string err;
    engine::SceneLoader loader(e.Types(), e.Res());
    engine::Node* n = loader.InstantiateJson(scene, nlohmann::json::parse(json), parent, err);
    EXPECT_NE(n, nullptr) << err;
    return n;
}

// Collects log lines while it lives.
class LogCapture {
public:
    LogCapture() {
        id_ = engine::Log::AddListener([this](std::string_view l) { lines.emplace_back(l); });
    }
    ~LogCapture() { engine::Log::RemoveListener(id_); }
    bool Has(std::string_view needle) const {
        for (const auto& l : lines)
            if (l.find(needle) != std::string::npos) return true;
        return false;
    }
    int Count(std::string_view exact) const {
        int n = 0;
        for (const auto& l : lines) n += l == exact;
        return n;
    }
    std::vector<std::string> lines;

private:
    int id_ = 0;
};

// An engine over the fixture assets with an empty live scene, stepped at 60 frames per second.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineConfig cfg;
        cfg.assetsRoot = FixtureAssets();
        cfg.dataDir = data.path();
        eng = engine::MakeEngine(cfg);
        RegisterTypes(eng->Types());
    }
    void TearDown() override { eng.reset(); }
    virtual void RegisterTypes(engine::Registry&) {}

    // Loads a fixture scene ("scenes/NAME.json").
    bool Load(const std::string& name) { return eng->LoadSceneNow(name); }
    // An empty scene to build in code.
    engine::Scene& Blank() {
        if (!eng->ActiveScene()) {
            EXPECT_TRUE(Load("Empty"));
        }
        return *eng->ActiveScene();
    }
    engine::Scene& scene() { return *eng->ActiveScene(); }
    // Steps whole frames of 1/60 s until `seconds` of unscaled time have passed.
    void Step(double seconds) {
        int frames = static_cast<int>(std::lround(seconds * 60.0));
        for (int i = 0; i < frames; ++i) eng->Frame(1.0 / 60.0);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->Frame(1.0 / 60.0);
    }
    double Now() { return eng->GetClock().Time(); }

    TempDir data;
    std::unique_ptr<engine::Engine> eng;
};

}  // namespace testing_support
