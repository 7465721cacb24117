// How long a scene of many nodes takes to go. (How long one takes to come, its first picture on screen
// included, is measured with the frames, in a window.)
#include <benchmark/benchmark.h>

#include "Bench.h"
#include "GameRig.h"
#include "Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace bench {
namespace {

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

void RegisterTeardown() {
    benchmark::RegisterBenchmark(("teardown/" + std::to_string(kTeardownNodes) + " nodes").c_str(),
                                 TeardownTime)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(Config().quick ? 2 : 10);
}

}  // namespace bench
