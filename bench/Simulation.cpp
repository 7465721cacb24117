// How fast each level plays without a window: stepping the game in this process (game seconds per wall
// second with the standard voice), and a whole headless run of the game's binary as a user starts it.
#include <benchmark/benchmark.h>

#include "Bench.h"
#include "Child.h"
#include "GameRig.h"
#include "Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "support/TempDir.h"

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

// The game's binary, headless, as the README starts it: for one frame (its start-up and exit, the
// overhead) and for a minute of game time (or until the level ends, as such a run does).
void WholeRun(benchmark::State& state, const std::string& level) {
    const int runs = Config().quick ? 3 : kWholeRuns;
    std::vector<double> overhead, whole;
    double played = 0;
    for (auto _ : state) {
        for (int k = 0; k < runs; ++k) {
            testing_support::TempDir data("shouty-bench");
            auto run = [&](double maxTime) {
                return Spawn(SHOUTY_BINARY,
                             {"--headless", "--scene", level, "--voice", Config().voiceFile, "--max-time",
                              std::to_string(maxTime), "--data-dir", data.path()});
            };
            const ChildResult one = run(1.0 / 60.0);
            const ChildResult minute = run(Config().simSeconds);
            const nlohmann::json j = minute.Json();
            if (one.status != 0 || minute.status != 0 || !j.is_object()) {
                state.SkipWithError(("the headless run failed: " + minute.ErrHead()).c_str());
                return;
            }
            overhead.push_back(one.wallMs);
            whole.push_back(minute.wallMs);
            played = j["time"].get<double>();
        }
    }
    const double wall = Percentile(whole, 0.5);
    state.counters["overhead_ms"] = Percentile(overhead, 0.5);
    state.counters["overhead_max_ms"] = overhead.empty() ? 0 : overhead.back();
    state.counters["whole_ms"] = wall;
    state.counters["played_s"] = played;
    state.counters["x_whole"] = wall > 0 ? played * 1000 / wall : 0;
}

}  // namespace

void RegisterSimulation() {
    for (const auto& level : LevelNames(Config().assets)) {
        auto* b = benchmark::RegisterBenchmark(("sim/" + level).c_str(),
                                               [level](benchmark::State& s) { Simulate(s, level); });
        b->Unit(benchmark::kMillisecond)->UseRealTime();
        if (Config().quick)
            b->Iterations(1);
        else
            b->MinTime(0.2);
        benchmark::RegisterBenchmark(("run/" + level).c_str(),
                                     [level](benchmark::State& s) { WholeRun(s, level); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
    }
}

}  // namespace bench
