// How long a scene takes to load the first time in a run: reading and checking its file and prefabs,
// building its nodes and waking them, in a fresh engine each time so nothing is cached.
#include <benchmark/benchmark.h>

#include "Bench.h"
#include "GameRig.h"
#include "Scenes.h"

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

}  // namespace

void RegisterLoads() {
    for (const auto& scene : SceneNames(Config().assets)) {
        auto* b = benchmark::RegisterBenchmark(("load/" + scene).c_str(),
                                               [scene](benchmark::State& s) { LoadTime(s, scene); });
        b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(Config().quick ? 3 : 40);
    }
}

}  // namespace bench
