// How long a scene takes to load the first time in a run: reading and checking its file and prefabs,
// building its nodes and waking them, in a fresh engine each time so nothing is cached. And how long a
// scene of many nodes takes to go.
#include <benchmark/benchmark.h>

#include "Bench.h"
#include "GameRig.h"
#include "Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace bench {
namespace {

void LoadTime(benchmark::State& state, const std::string& scene) {
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<GameRig>(GameRig::Setup{Config().assets, "", ""});
        state.ResumeTiming();
        const double t0 = NowMs();
        const bool ok = rig->Load(scene);
        ms.push_back(NowMs() - t0);
        state.PauseTiming();
        rig.reset();
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError(("can't load " + scene).c_str());
            return;
        }
    }
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["max_ms"] = ms.empty() ? 0 : ms.back();
}

// A scene of kTeardownNodes nodes side by side, torn down.
void TeardownTime(benchmark::State& state) {
    engine::EngineConfig cfg;
    cfg.assetsRoot = Config().assets;
    engine::Engine e(cfg);
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<engine::Scene>(&e, "Many");
        for (int i = 0; i < kTeardownNodes; ++i) scene->CreateNode("n" + std::to_string(i));
        state.ResumeTiming();
        const double t0 = NowMs();
        scene.reset();
        ms.push_back(NowMs() - t0);
    }
    state.counters["median_ms"] = Percentile(ms, 0.5);
}

}  // namespace

void RegisterLoads() {
    benchmark::RegisterBenchmark(("teardown/" + std::to_string(kTeardownNodes) + " nodes").c_str(),
                                 TeardownTime)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(Config().quick ? 2 : 10);
    for (const auto& scene : SceneNames(Config().assets)) {
        auto* b = benchmark::RegisterBenchmark(("load/" + scene).c_str(),
                                               [scene](benchmark::State& s) { LoadTime(s, scene); });
        b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(Config().quick ? 3 : 40);
    }
}

}  // namespace bench
