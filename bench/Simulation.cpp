// How fast each level plays without a window: game seconds per wall second with the standard voice.
#include <benchmark/benchmark.h>

#include "Bench.h"
#include "GameRig.h"
#include "Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace bench {
namespace {

void Simulate(benchmark::State& state, const std::string& level) {
    const double seconds = Config().simSeconds;
    const std::string voice = StandardVoice(seconds + 5);
    int64_t restarts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<GameRig>(GameRig::Setup{Config().assets, "", voice});
        state.ResumeTiming();
        if (!rig->Load(level)) {
            state.SkipWithError(("can't load " + level).c_str());
            return;
        }
        // Unscaled time: a level that slows or stops its clock still plays for a minute of the player's.
        double played = 0;
        while (played < seconds) {
            rig->Frame();
            played += 1.0 / 60.0;
            // A won or lost level is played again from the start, as a player would.
            if (rig->ActiveScene() != level) {
                ++restarts;
                rig->Load(level);
            }
        }
        state.PauseTiming();
        rig.reset();
        state.ResumeTiming();
    }
    state.counters["x_realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["restarts"] =
        benchmark::Counter(static_cast<double>(restarts), benchmark::Counter::kAvgIterations);
}

}  // namespace

void RegisterSimulation() {
    for (const auto& level : LevelNames(Config().assets)) {
        auto* b = benchmark::RegisterBenchmark(("sim/" + level).c_str(),
                                               [level](benchmark::State& s) { Simulate(s, level); });
        b->Unit(benchmark::kMillisecond)->UseRealTime();
        if (Config().quick) b->Iterations(1);
    }
}

}  // namespace bench
