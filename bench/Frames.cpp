// What a frame costs as a player sees it: the game in a real window (its renderer as the game picks it),
// every frame presented, wall time and the CPU time of all the process's threads, from its events to the
// end of its present. Scene changes count: the frame that loads a scene ends with its first picture on
// screen, and is that scene's load figure too.
#include <benchmark/benchmark.h>

#include <fstream>

#include "Bench.h"
#include "Child.h"
#include "GameRig.h"
#include "Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "support/TempDir.h"

namespace bench {
namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;
// Frames of the main menu before the measured scene is asked for: the window and the menu have settled.
constexpr int kSettleFrames = 30;

// In the child: settles on the main menu, asks for the target scene and notes every frame that shows it;
// when the game moves on (a won level, the bootstrap), asks for it again, as replaying it would.
class FrameDriver {
public:
    FrameDriver(std::string target, int frames) : target_(std::move(target)), want_(frames) {}

    void Presented(engine::Engine& e, const engine::FrameTiming& t) {
        if (done_) return;
        engine::SceneManager& scenes = e.Scenes();
        const size_t loads = scenes.History().size();
        const bool change = loads != loads_;
        loads_ = loads;
        ++seen_;
        if (!asked_) {
            if (scenes.ActiveName() == "MainMenu" && ++settled_ >= kSettleFrames) {
                asked_ = true;
                scenes.Request(target_);
            }
            return;
        }
        if (scenes.ActiveName() == target_) {
            frames_.push_back({t.wallMs, t.cpuMs, change});
        } else if (!scenes.HasPending()) {
            ++away_;
            scenes.Request(target_);
        }
        if (static_cast<int>(frames_.size()) >= want_ || seen_ > 4 * want_ + 600) {
            done_ = true;
            PrintJson({{"frames", frames_}, {"away", away_}});
            CloseWindow();
        }
    }

private:
    std::string target_;
    int want_;
    bool asked_ = false, done_ = false;
    int settled_ = 0, seen_ = 0, away_ = 0;
    size_t loads_ = 0;
    nlohmann::json frames_ = nlohmann::json::array();
};

struct Spread {
    double median = 0, p99 = 0, max = 0;
};

Spread SpreadOf(std::vector<double> v) {
    Spread s;
    s.median = Percentile(v, 0.5);
    s.p99 = Percentile(v, 0.99);
    s.max = v.empty() ? 0 : v.back();
    return s;
}

// One run of the child for `scene`: its frames (wall, cpu, is a scene change), or an error.
struct Run {
    std::vector<double> wall, cpu, loadWall, loadCpu;
    std::string renderer, error;
};

Run RunScene(const std::string& scene, int frames, const std::string& data) {
    const ChildResult r =
        SpawnChild("frames", {"--target", scene, "--frames", std::to_string(frames), "--", "--data-dir", data,
                              "--cache-dir", Config().cacheDir, "--voice", Config().voiceFile});
    Run run;
    const nlohmann::json j = r.Json();
    if (r.status != 0 || !j.is_object() || !j["frames"].is_array()) {
        run.error = "the run in a window failed: " + r.ErrHead();
        return run;
    }
    for (const auto& f : j["frames"]) {
        run.wall.push_back(f[0].get<double>());
        run.cpu.push_back(f[1].get<double>());
        if (f[2].get<bool>()) {
            run.loadWall.push_back(f[0].get<double>());
            run.loadCpu.push_back(f[1].get<double>());
        }
    }
    run.renderer = RendererLine(r.err);
    return run;
}

void FrameCost(benchmark::State& state, const std::string& scene) {
    const int frames = Config().quick ? 30 : 300;
    Run first, run;
    for (auto _ : state) {
        // The first run of a scene meets its art not yet rasterised, as on the game's first start on a
        // machine; the measured one comes after it, as every later start does.
        testing_support::TempDir firstData("shouty-bench"), data("shouty-bench");
        first = RunScene(scene, 10, ReturningPlayer(firstData.path()));
        run = RunScene(scene, frames, ReturningPlayer(data.path()));
    }
    if (!run.error.empty() || run.wall.empty()) {
        state.SkipWithError((run.error.empty() ? "the scene was never shown" : run.error).c_str());
        return;
    }
    const Spread wall = SpreadOf(run.wall), cpu = SpreadOf(run.cpu);
    const Spread load = SpreadOf(run.loadWall), loadCpu = SpreadOf(run.loadCpu);
    state.counters["median_ms"] = wall.median;
    state.counters["p99_ms"] = wall.p99;
    state.counters["max_ms"] = wall.max;
    state.counters["cpu_median_ms"] = cpu.median;
    state.counters["cpu_p99_ms"] = cpu.p99;
    state.counters["cpu_max_ms"] = cpu.max;
    state.counters["load_ms"] = load.max;
    state.counters["load_cpu_ms"] = loadCpu.max;
    state.counters["loads"] = static_cast<double>(run.loadWall.size());
    state.counters["first_start_load_ms"] = first.loadWall.empty() ? -1 : first.loadWall.front();
    state.counters["over_budget"] = static_cast<double>(
        std::count_if(run.wall.begin(), run.wall.end(), [](double ms) { return ms > kBudgetMs; }));
    state.counters["frames"] = static_cast<double>(run.wall.size());
    state.SetLabel(run.renderer);
}

}  // namespace

int FramesChild(const std::vector<std::string>& args) {
    std::string target;
    int frames = 0;
    size_t i = 0;
    for (; i < args.size() && args[i] != "--"; ++i) {
        if (args[i] == "--target" && i + 1 < args.size()) target = args[++i];
        if (args[i] == "--frames" && i + 1 < args.size()) frames = std::stoi(args[++i]);
    }
    std::vector<std::string> game(args.begin() + static_cast<std::ptrdiff_t>(std::min(i + 1, args.size())),
                                  args.end());
    auto driver = std::make_shared<FrameDriver>(target, frames);
    return RunGameInWindow(game, nullptr, [driver](engine::Engine& e, const engine::FrameTiming& t) {
        driver->Presented(e, t);
    });
}

void RegisterFrames() {
    for (const auto& scene : SceneNames(Config().assets)) {
        benchmark::RegisterBenchmark(("frame/" + scene).c_str(),
                                     [scene](benchmark::State& s) { FrameCost(s, scene); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
    }
}

}  // namespace bench
