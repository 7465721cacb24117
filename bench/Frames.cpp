// What one frame costs on the window's path: the engine's frame and the whole picture drawn by the
// software renderer at 540x960, as in a window without a graphics card.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "Bench.h"
#include "GameRig.h"
#include "Scenes.h"
#include "engine/core/Engine.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiPainter.h"

namespace bench {
namespace {

constexpr int kWidth = 540, kHeight = 960;

void FrameCost(benchmark::State& state, const std::string& scene) {
    GameRig rig(GameRig::Setup{Config().assets, "", StandardVoice(60)});
    // In the format of a desktop window's surface, which the software renderer draws into.
    engine::Offscreen target(kWidth, kHeight, SDL_PIXELFORMAT_RGB888);
    if (!target) {
        state.SkipWithError(target.Error().c_str());
        return;
    }
    engine::RendererOptions options;
    options.targetFormat = target.Format();
    engine::Renderer renderer(target.Sdl(), options);
    if (!rig.Load(scene)) {
        state.SkipWithError(("can't load " + scene).c_str());
        return;
    }
    auto frame = [&]() -> double {
        const double t0 = NowMs();
        rig.Frame();
        if (rig.ActiveScene() != scene) return -1;
        engine::PaintScene(renderer, *rig.Engine().ActiveScene());
        SDL_RenderFlush(target.Sdl());
        return NowMs() - t0;
    };
    // The first picture of a scene also makes its textures: shown on its own, not in the spread.
    const double first = frame();
    std::vector<double> ms;
    int64_t reloads = 0;
    for (auto _ : state) {
        const double t = frame();
        if (t >= 0) {
            ms.push_back(t);
            continue;
        }
        // The scene moved on (a bootstrap, a won level): its frames are measured, not the next scene's.
        state.PauseTiming();
        ++reloads;
        rig.Load(scene);
        state.ResumeTiming();
    }
    state.counters["first_ms"] = first;
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["max_ms"] = ms.empty() ? 0 : ms.back();
    state.counters["reloads"] = static_cast<double>(reloads);
}

}  // namespace

void RegisterFrames() {
    for (const auto& scene : SceneNames(Config().assets)) {
        auto* b = benchmark::RegisterBenchmark(("frame/" + scene).c_str(),
                                               [scene](benchmark::State& s) { FrameCost(s, scene); });
        b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(Config().quick ? 60 : 1200);
    }
}

}  // namespace bench
