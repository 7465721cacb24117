// What a frame costs as a player sees it: the game in a real window (its renderer as the game picks it),
// every frame presented, wall time and the CPU time of all the process's threads, from its events to the
// end of its present. Scene changes count: the frame that loads a scene ends with its first picture on
// screen, and is that scene's load figure too.
//
// A first session visits every scene with an empty cache folder, as the game's first start on a machine
// does; its scene changes are shown as the first start's. Then each scene is measured in a process of its
// own, as a later start meets it: the cache folder holds what the first made, memory nothing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <sstream>

#include <SDL.h>
#include "Bench.h"
#include "Child.h"
#include "Scenes.h"

#include "engine/app/Window.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "support/TempDir.h"

namespace bench {
namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;
// The name the bare present is shown under, beside the scenes.
constexpr const char* kBarePresent = "(a bare present)";
// Frames of the main menu before the first scene is asked for: the window and the menu have settled.
constexpr int kSettleFrames = 10;

int FramesEach() {
    return Config().quick ? 30 : kFramesEach;
}

// In the child: settles on the main menu, then asks for each target in turn and notes every frame that
// shows it; when the game moves on (a won level, the bootstrap), asks for the target again, as replaying
// it would.
class FrameDriver {
public:
    FrameDriver(std::vector<std::string> targets, int frames) : targets_(std::move(targets)), want_(frames) {}

    void Presented(engine::Engine& e, const engine::FrameTiming& t) {
        if (at_ >= targets_.size()) return;
        engine::SceneManager& scenes = e.Scenes();
        const size_t loads = scenes.History().size();
        const bool change = loads != loads_;
        loads_ = loads;
        if (!asked_) {
            if (scenes.ActiveName() == "MainMenu" && ++settled_ >= kSettleFrames) Ask(scenes);
            return;
        }
        ++seen_;
        const std::string& target = targets_[at_];
        if (scenes.ActiveName() == target)
            frames_.push_back({t.wallMs, t.cpuMs, change});
        else if (!scenes.HasPending())
            scenes.Request(target);
        if (static_cast<int>(frames_.size()) < want_ && seen_ <= 4 * want_ + 600) return;
        out_[target] = frames_;
        if (++at_ < targets_.size()) return Ask(scenes);
        PrintJson(out_);
        CloseWindow();
    }

private:
    void Ask(engine::SceneManager& scenes) {
        asked_ = true;
        seen_ = 0;
        frames_ = nlohmann::json::array();
        scenes.Request(targets_[at_]);
    }

    std::vector<std::string> targets_;
    int want_;
    size_t at_ = 0;
    bool asked_ = false;
    int settled_ = 0, seen_ = 0;
    size_t loads_ = 0;
    nlohmann::json frames_ = nlohmann::json::array(), out_ = nlohmann::json::object();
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

// A scene's frames in a run: wall and CPU ms, those of its scene changes apart.
struct Frames {
    std::vector<double> wall, cpu, loadWall, loadCpu;
};

// One run of the child over `scenes`, each for `frames` frames; empty with `err` set if it failed.
std::map<std::string, Frames> RunScenes(const std::vector<std::string>& scenes, int frames,
                                        const std::string& cache, std::string& err, std::string* renderer) {
    testing_support::TempDir data("shouty-bench");
    std::string list;
    for (const auto& s : scenes) list += (list.empty() ? "" : ",") + s;
    const ChildResult r = SpawnChild(
        "frames", {"--targets", list, "--frames", std::to_string(frames), "--", "--data-dir",
                   ReturningPlayer(data.path()), "--cache-dir", cache, "--voice", Config().voiceFile});
    const nlohmann::json j = r.Json();
    std::map<std::string, Frames> out;
    if (r.status != 0 || !j.is_object()) {
        err = "the run in a window failed: " + r.ErrHead();
        return out;
    }
    for (const auto& [scene, list] : j.items()) {
        Frames& f = out[scene];
        for (const auto& x : list) {
            f.wall.push_back(x[0].get<double>());
            f.cpu.push_back(x[1].get<double>());
            if (x[2].get<bool>()) {
                f.loadWall.push_back(x[0].get<double>());
                f.loadCpu.push_back(x[1].get<double>());
            }
        }
    }
    if (renderer) *renderer = RendererLine(r.err);
    return out;
}

// Each scene's first change on the game's first start, from the first session; filled by FirstStart.
std::map<std::string, double>& FirstStartLoads() {
    static std::map<std::string, double> loads;
    return loads;
}

void FirstStart(benchmark::State& state) {
    const std::vector<std::string> scenes = SceneNames(Config().assets);
    std::string err;
    for (auto _ : state) {
        // A first session: its cache folder starts empty, and becomes the later starts'.
        std::filesystem::remove_all(Config().cacheDir);
        const auto runs =
            RunScenes(scenes, Config().quick ? 10 : kFirstSessionFrames, Config().cacheDir, err, nullptr);
        for (const auto& [scene, f] : runs)
            if (!f.loadWall.empty()) FirstStartLoads()[scene] = f.loadWall.front();
    }
    if (!err.empty()) state.SkipWithError(err.c_str());
    state.counters["scenes"] = static_cast<double>(FirstStartLoads().size());
}

void FrameCost(benchmark::State& state, const std::string& scene) {
    std::string err, renderer;
    Frames f;
    for (auto _ : state) {
        if (scene == kBarePresent) {
            const ChildResult r = SpawnChild("frames", {"--present", Config().cacheDir});
            const nlohmann::json j = r.Json();
            if (r.status != 0 || !j.is_object()) {
                err = "the bare present failed: " + r.ErrHead();
                continue;
            }
            for (const auto& x : j["present"]) {
                f.wall.push_back(x[0].get<double>());
                f.cpu.push_back(x[1].get<double>());
            }
            renderer = RendererLine(r.err);
            continue;
        }
        // Measured alone, nothing of the first session makes this a later start: its art is made now.
        if (!FirstStartLoads().contains(scene)) RunScenes({scene}, 10, Config().cacheDir, err, nullptr);
        f = RunScenes({scene}, FramesEach(), Config().cacheDir, err, &renderer)[scene];
    }
    if (!err.empty() || f.wall.empty()) {
        state.SkipWithError((err.empty() ? "the scene was never shown" : err).c_str());
        return;
    }
    const Spread wall = SpreadOf(f.wall), cpu = SpreadOf(f.cpu);
    const Spread load = SpreadOf(f.loadWall), loadCpu = SpreadOf(f.loadCpu);
    state.counters["median_ms"] = wall.median;
    state.counters["p99_ms"] = wall.p99;
    state.counters["max_ms"] = wall.max;
    state.counters["cpu_median_ms"] = cpu.median;
    state.counters["cpu_p99_ms"] = cpu.p99;
    state.counters["cpu_max_ms"] = cpu.max;
    state.counters["load_ms"] = load.max;
    state.counters["load_cpu_ms"] = loadCpu.max;
    state.counters["loads"] = static_cast<double>(f.loadWall.size());
    const auto first = FirstStartLoads().find(scene);
    state.counters["first_start_load_ms"] = first == FirstStartLoads().end() ? -1 : first->second;
    state.counters["over_budget"] = static_cast<double>(
        std::count_if(f.wall.begin(), f.wall.end(), [](double ms) { return ms > kBudgetMs; }));
    state.counters["frames"] = static_cast<double>(f.wall.size());
    state.SetLabel(renderer);
}

// In the child: the game's window, cleared and presented at 60 Hz and nothing else drawn: what any frame
// costs at least on this machine's display.
int PresentChild(const std::vector<std::string>& args) {
    const std::string cache = args.empty() ? "" : args.front();
    std::string err;
    const auto window = engine::Window::Open("present", 540, 960, cache, err);
    if (!window) {
        std::fprintf(stderr, "%s\n", err.c_str());
        return 1;
    }
    nlohmann::json frames = nlohmann::json::array();
    for (int f = 0; f < FramesEach(); ++f) {
        const int64_t t0 = MonotonicNs();
        const double c0 = CpuMs();
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
        }
        SDL_SetRenderDrawColor(window->SdlRenderer(), 230, 230, 230, 255);
        SDL_RenderClear(window->SdlRenderer());
        SDL_RenderPresent(window->SdlRenderer());
        frames.push_back({static_cast<double>(MonotonicNs() - t0) / 1e6, CpuMs() - c0, false});
        SDL_Delay(16);
    }
    PrintJson({{"present", frames}});
    return 0;
}

}  // namespace

bool FirstSessionRan() {
    return !FirstStartLoads().empty();
}

int FramesChild(const std::vector<std::string>& args) {
    if (!args.empty() && args.front() == "--present")
        return PresentChild(std::vector<std::string>(args.begin() + 1, args.end()));
    std::vector<std::string> targets;
    int frames = 0;
    size_t i = 0;
    for (; i < args.size() && args[i] != "--"; ++i) {
        if (args[i] == "--targets" && i + 1 < args.size()) {
            std::stringstream list(args[++i]);
            for (std::string t; std::getline(list, t, ',');) targets.push_back(t);
        }
        if (args[i] == "--frames" && i + 1 < args.size()) frames = std::stoi(args[++i]);
    }
    const std::vector<std::string> game(
        args.begin() + static_cast<std::ptrdiff_t>(std::min(i + 1, args.size())), args.end());
    auto driver = std::make_shared<FrameDriver>(targets, frames);
    return RunGameInWindow(game, nullptr, [driver](engine::Engine& e, const engine::FrameTiming& t) {
        driver->Presented(e, t);
    });
}

void RegisterFrames() {
    benchmark::RegisterBenchmark("frames/first start", FirstStart)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    std::vector<std::string> scenes{kBarePresent};
    for (const auto& scene : SceneNames(Config().assets)) scenes.push_back(scene);
    for (const auto& scene : scenes) {
        benchmark::RegisterBenchmark(("frame/" + scene).c_str(),
                                     [scene](benchmark::State& s) { FrameCost(s, scene); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
    }
}

}  // namespace bench
