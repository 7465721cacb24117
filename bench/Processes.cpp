// Measurements made in a fresh process: the cold start to the first frame of the main menu, and the peak
// resident memory of a run through every scene. This program starts itself (--child=NAME) for each.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Bench.h"
#include "GameRig.h"
#include "Scenes.h"
#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiPainter.h"
#include "game/GameApp.h"

extern char** environ;

namespace bench {
namespace {

int64_t MonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

struct ChildResult {
    int status = -1;
    std::string out, err;
    long maxRssKb = 0;
};

// Runs this program with `args`; stdout and stderr are collected.
ChildResult Spawn(const std::vector<std::string>& args, int64_t* startedNs = nullptr) {
    ChildResult r;
    TempDir io("shouty-bench");
    const std::string outFile = io.path() + "/out", errFile = io.path() + "/err";
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> all{Config().self};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (startedNs) *startedNs = MonotonicNs();
    const int rc = posix_spawn(&pid, Config().self.c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return r;
    int st = 0;
    rusage ru{};
    if (wait4(pid, &st, 0, &ru) == pid) {
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        r.maxRssKb = ru.ru_maxrss;
    }
    auto slurp = [](const std::string& f) {
        std::ifstream in(f);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    r.out = slurp(outFile);
    r.err = slurp(errFile);
    return r;
}

// In the child: notes when the first frame of the watched scene has been drawn and shown (the frame
// loop has come round to the next frame), prints the times and leaves at once.
class FirstFrameWatch : public engine::EngineService {
public:
    explicit FirstFrameWatch(std::string scene) : scene_(std::move(scene)) {}
    void SceneLoaded(engine::Engine&, engine::Scene& s) override {
        if (s.Name() == scene_) loaded_ = true;
    }
    void BeginFrame(engine::Engine&) override {
        if (frames_++ == 1) firstNs_ = MonotonicNs();
        if (!loaded_) return;
        std::printf("first %lld shown %lld\n", static_cast<long long>(firstNs_),
                    static_cast<long long>(MonotonicNs()));
        std::fflush(stdout);
        std::_Exit(0);
    }

private:
    std::string scene_;
    bool loaded_ = false;
    int frames_ = 0;
    int64_t firstNs_ = 0;
};

int ColdStartChild(const std::vector<std::string>& args) {
    engine::GameHooks hooks = game::MakeGameHooks();
    hooks.start = [](engine::Engine& e, const engine::Options&) {
        e.AddService(std::make_unique<FirstFrameWatch>("MainMenu"));
    };
    return engine::RunApp(args, hooks);
}

// Every scene the game has, one after another in one process as a long session would: the levels for a
// minute each with the standard voice, the rest for five seconds; every frame drawn at 540x960.
int LoopChild() {
    GameRig rig(GameRig::Setup{Config().assets, "", StandardVoice(65)});
    engine::Offscreen target(540, 960, SDL_PIXELFORMAT_RGB888);
    if (!target) return 1;
    engine::RendererOptions options;
    options.targetFormat = target.Format();
    engine::Renderer renderer(target.Sdl(), options);
    std::vector<std::string> order{"Game"};
    for (const auto& s : SceneNames(Config().assets)) order.push_back(s);
    for (const auto& scene : order) {
        if (!rig.Load(scene)) continue;
        const double seconds = IsLevel(scene) ? Config().simSeconds : 5;
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            rig.Frame();
            if (IsLevel(scene) && rig.ActiveScene() != scene) rig.Load(scene);
            if (engine::Scene* s = rig.Engine().ActiveScene()) engine::PaintScene(renderer, *s);
            SDL_RenderFlush(target.Sdl());
        }
    }
    return 0;
}

void ColdStart(benchmark::State& state) {
    TempDir data("shouty-bench");
    // A returning player: the intro has been seen, so the bootstrap goes to the main menu.
    std::ofstream(data.path() + "/prefs.json") << "{\"ints\": {\"gameFlash0\": 1}}\n";
    std::vector<double> shown, first;
    std::string renderer;
    for (auto _ : state) {
        int64_t t0 = 0;
        ChildResult r = Spawn({"--child=coldstart", "--data-dir", data.path()}, &t0);
        long long firstNs = 0, shownNs = 0;
        if (r.status != 0 || std::sscanf(r.out.c_str(), "first %lld shown %lld", &firstNs, &shownNs) != 2) {
            state.SkipWithError(("the cold start run failed: " + r.err.substr(0, 300)).c_str());
            return;
        }
        shown.push_back((shownNs - t0) / 1e6);
        first.push_back((firstNs - t0) / 1e6);
        // The window's own line: "renderer software without vsync".
        const std::string log = "\n" + r.err;
        if (auto at = log.find("\nrenderer "); at != std::string::npos)
            renderer = log.substr(at + 1, log.find('\n', at + 1) - at - 1);
    }
    state.counters["median_ms"] = Percentile(shown, 0.5);
    state.counters["max_ms"] = shown.empty() ? 0 : shown.back();
    state.counters["first_frame_ms"] = Percentile(first, 0.5);
    state.SetLabel(renderer.empty() ? "no window: headless" : renderer);
}

void PeakMemory(benchmark::State& state) {
    long kb = 0;
    for (auto _ : state) {
        ChildResult r = Spawn({"--child=loop"});
        if (r.status != 0) {
            state.SkipWithError(("the run through every scene failed: " + r.err.substr(0, 300)).c_str());
            return;
        }
        kb = std::max(kb, r.maxRssKb);
    }
    state.counters["peak_mb"] = static_cast<double>(kb) / 1024.0;
}

}  // namespace

int RunChild(const std::string& name, const std::vector<std::string>& args) {
    if (name == "coldstart") return ColdStartChild(args);
    if (name == "loop") return LoopChild();
    std::fprintf(stderr, "shouty_bench: unknown child %s\n", name.c_str());
    return 2;
}

void RegisterProcesses() {
    benchmark::RegisterBenchmark("coldstart/MainMenu", ColdStart)
        ->Iterations(Config().quick ? 2 : 15)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("memory/every_scene", PeakMemory)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

}  // namespace bench
