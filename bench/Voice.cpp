// Voice to motion: from the first sample in the capture buffer loud enough to walk to the moment the
// hero's velocity is set, in game time, through the real meter and voice routine of each level's hero.
#include <benchmark/benchmark.h>

#include <sstream>
#include <vector>

#include "Bench.h"
#include "GameRig.h"
#include "Scenes.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Scene.h"
#include "game/core/Globe.h"
#include "game/hero/Player.h"
#include "support/MotionProbe.h"

namespace bench {
namespace {

// Onsets spread over 0.1 s, the span after which frames (1/60 s) and physics steps (0.02 s) line up
// again, so every phase of the two is tried.
constexpr int kPhases = 20;
constexpr double kFirstOnset = 1.5;

// Game seconds from the first loud-enough sample to the hero's motion; negative when the level's hero
// does not walk on speech or moves by himself before it.
double Latency(const std::string& level, double onset) {
    std::ostringstream voice;
    voice.precision(9);
    voice << "0 0\n" << onset << " 3\n";
    GameRig rig(GameRig::Setup{Config().assets, "", voice.str()});
    const double micStart = rig.Time();
    if (!rig.Load(level)) return -1;
    game::Player* player = game::Globe::player.Get();
    if (!player) return -1;
    auto* probe = testing_support::MotionProbe::Start(*rig.Engine().ActiveScene());
    while (probe->seenAt < 0 && rig.Time() < onset + 2 && rig.ActiveScene() == level) rig.Frame();
    if (probe->seenAt < 0 || probe->seenAt < onset) return -1;
    const double heard =
        testing_support::FirstWalkingSample(*rig.Engine().Service<engine::Microphone>(), *player);
    return heard < 0 ? -1 : probe->seenAt - (micStart + heard);
}

void VoiceToMotion(benchmark::State& state, const std::string& level) {
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        for (int k = 0; k < kPhases; ++k) {
            const double l = Latency(level, kFirstOnset + 0.1 * k / kPhases + 0.0003);
            if (l >= 0) ms.push_back(l * 1000);
        }
    }
    if (ms.empty()) {
        state.counters["walks"] = 0;
        return;
    }
    state.counters["walks"] = static_cast<double>(ms.size());
    state.counters["best_ms"] = Percentile(ms, 0);
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["worst_ms"] = ms.back();
}

}  // namespace

void RegisterVoice() {
    for (const auto& level : LevelNames(Config().assets)) {
        benchmark::RegisterBenchmark(("voice/" + level).c_str(),
                                     [level](benchmark::State& s) { VoiceToMotion(s, level); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace bench
