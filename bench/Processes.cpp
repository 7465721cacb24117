// Measurements of whole processes: the cold start to the first menu frame on screen, and the peak memory
// of a play-through, both in a real window; the overhead of a headless run as a user starts it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "Bench.h"
#include "Child.h"
#include "GameRig.h"
#include "Scenes.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/VoiceTimeline.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/screens/Chapter.h"
#include "support/FilmVoice.h"
#include "support/TempDir.h"

namespace bench {
namespace {

// In the child: the moment the main menu's first frame is on screen ends the run (as a player closing
// the window would: what the start made is kept for the next).
int ColdStartChild(const std::vector<std::string>& args) {
    int64_t firstNs = 0;
    bool told = false;
    return RunGameInWindow(args, nullptr, [&](engine::Engine& e, const engine::FrameTiming&) {
        const int64_t now = MonotonicNs();
        if (!firstNs) firstNs = now;
        if (told || e.Scenes().ActiveName() != "MainMenu") return;
        told = true;
        PrintJson({{"first", firstNs}, {"menu", now}});
        CloseWindow();
    });
}

void ColdStart(benchmark::State& state) {
    testing_support::TempDir data("shouty-bench"), cache("shouty-bench");
    ReturningPlayer(data.path());
    auto once = [&](double& menuMs, double& firstMs, std::string& renderer) {
        int64_t t0 = 0;
        const ChildResult r =
            SpawnChild("coldstart", {"--data-dir", data.path(), "--cache-dir", cache.path()}, {}, &t0);
        const nlohmann::json j = r.Json();
        if (r.status != 0 || !j.is_object()) return false;
        menuMs = static_cast<double>(j["menu"].get<int64_t>() - t0) / 1e6;
        firstMs = static_cast<double>(j["first"].get<int64_t>() - t0) / 1e6;
        renderer = RendererLine(r.err);
        return true;
    };
    // The first start on a machine finds out its renderer and rasterises the menu's art; shown apart.
    double firstStart = 0, unused = 0;
    std::string renderer, firstRenderer;
    if (!once(firstStart, unused, firstRenderer)) {
        state.SkipWithError("the cold start run failed");
        return;
    }
    std::vector<double> menu, first;
    for (auto _ : state) {
        double m = 0, f = 0;
        if (!once(m, f, renderer)) {
            state.SkipWithError("the cold start run failed");
            return;
        }
        menu.push_back(m);
        first.push_back(f);
    }
    state.counters["median_ms"] = Percentile(menu, 0.5);
    state.counters["max_ms"] = menu.empty() ? 0 : menu.back();
    state.counters["first_frame_ms"] = Percentile(first, 0.5);
    state.counters["first_start_ms"] = firstStart;
    state.SetLabel(renderer.empty() ? "no window" : renderer);
}

// The levels in the order a player meets them, as far as they are built.
std::vector<int> LevelsInPlayOrder() {
    std::vector<int> out;
    for (const auto& row : game::Chapter::sceneNob)
        for (int n : row) out.push_back(n);
    std::vector<int> built;
    const auto levels = LevelNames(Config().assets);
    for (int n : out)
        if (std::find(levels.begin(), levels.end(), "Level" + std::to_string(n)) != levels.end())
            built.push_back(n);
    return built;
}

// In the child: the menu, the chapters, the first ten levels each won by its hint's voice, and a loss,
// so both end screens are shown; then the window closes.
class PlayDriver {
public:
    struct Step {
        std::string scene;
        std::string voice;   // a level's: its loudness timeline
        double seconds = 0;  // how long a screen stays; a level plays to its end
    };
    explicit PlayDriver(std::vector<Step> steps) : steps_(std::move(steps)) {}

    void Presented(engine::Engine& e) {
        if (at_ >= steps_.size()) return;
        engine::SceneManager& scenes = e.Scenes();
        const Step& step = steps_[at_];
        const double now = static_cast<double>(MonotonicNs()) / 1e9;
        if (!asked_) {
            if (scenes.ActiveName() != "MainMenu" && at_ == 0) return;  // the bootstrap's own way there
            if (!step.voice.empty()) {
                std::string err;
                // Between scenes with no hero: nothing holds the microphone that goes.
                e.AddService(
                    std::make_unique<engine::Microphone>(e, engine::VoiceTimeline::Parse(step.voice, err)));
            }
            scenes.Request(step.scene);
            asked_ = true;
            shownAt_ = -1;
            return;
        }
        const std::string& active = scenes.ActiveName();
        if (shownAt_ < 0) {
            if (active == step.scene) shownAt_ = now;
            return;
        }
        const bool level = IsLevel(step.scene);
        if (level && endedAt_ < 0 && (active == "Win" || active == "Lost" || now - shownAt_ > 60))
            endedAt_ = now;
        const bool over = level ? endedAt_ >= 0 && now - endedAt_ > 1.5 : now - shownAt_ > step.seconds;
        if (!over) return;
        ++at_;
        asked_ = false;
        endedAt_ = -1;
        if (at_ == steps_.size()) CloseWindow();
    }

private:
    std::vector<Step> steps_;
    size_t at_ = 0;
    bool asked_ = false;
    double shownAt_ = -1, endedAt_ = -1;
};

int PlayChild(const std::vector<std::string>& args) {
    std::vector<PlayDriver::Step> steps{{"MainMenu", "", 2}, {"Chapter", "", 2}};
    std::vector<int> levels = LevelsInPlayOrder();
    if (levels.size() > 10) levels.resize(10);
    for (int n : levels) {
        std::string voice = testing_support::FilmVoice(Config().assets, n);
        if (voice.empty()) voice = StandardVoice(30);
        steps.push_back({"Level" + std::to_string(n), voice, 0});
    }
    // Walking into level 1's thorns: the lose screen.
    steps.push_back({"Level1", "0.5 3\n", 0});
    steps.push_back({"Chapter", "", 1});
    auto driver = std::make_shared<PlayDriver>(std::move(steps));
    return RunGameInWindow(args, nullptr,
                           [driver](engine::Engine& e, const engine::FrameTiming&) { driver->Presented(e); });
}

void PeakMemory(benchmark::State& state) {
    long kb = 0, firstKb = -1024;
    double seconds = 0;
    std::string renderer;
    for (auto _ : state) {
        // Measured with the art a first start left in the cache folder: the frames' first session
        // visited every scene, and without it a first play-through is made, and shown, first.
        for (int pass = FirstSessionRan() ? 1 : 0; pass < 2; ++pass) {
            testing_support::TempDir data("shouty-bench");
            const ChildResult r =
                SpawnChild("play", {"--data-dir", ReturningPlayer(data.path()), "--cache-dir",
                                    Config().cacheDir, "--voice", Config().voiceFile});
            if (r.status != 0) {
                state.SkipWithError(("the play-through failed: " + r.ErrHead()).c_str());
                return;
            }
            (pass == 0 ? firstKb : kb) = r.maxRssKb;
            seconds = r.wallMs / 1000;
            renderer = RendererLine(r.err);
        }
    }
    state.counters["peak_mb"] = static_cast<double>(kb) / 1024.0;
    state.counters["first_start_peak_mb"] = static_cast<double>(firstKb) / 1024.0;
    state.counters["seconds"] = seconds;
    state.SetLabel(renderer);
}

}  // namespace

int RunChild(const std::string& name, const std::vector<std::string>& args) {
    if (name == "coldstart") return ColdStartChild(args);
    if (name == "play") return PlayChild(args);
    if (name == "frames") return FramesChild(args);
    if (name == "voice") return VoiceChild(args);
    std::fprintf(stderr, "shouty_bench: unknown child %s\n", name.c_str());
    return 2;
}

void RegisterProcesses() {
    benchmark::RegisterBenchmark("coldstart/MainMenu", ColdStart)
        ->Iterations(Config().quick ? 2 : 15)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("memory/play-through", PeakMemory)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

}  // namespace bench
