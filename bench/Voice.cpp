// Voice to motion: from the first sample in the capture buffer loud enough to walk to the moment the
// hero's velocity is set, in game time, through the real meter and voice routine of each level's hero.
#include <benchmark/benchmark.h>

#include <cmath>
#include <sstream>

#include "Bench.h"
#include "GameRig.h"
#include "Scenes.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "game/core/Globe.h"
#include "game/hero/Player.h"

namespace bench {
namespace {

// Onsets spread over 0.1 s, the span after which frames (1/60 s) and physics steps (0.02 s) line up
// again, so every phase of the two is tried.
constexpr int kPhases = 20;
constexpr double kFirstOnset = 1.5;

// Watches the hero after every physics step and every frame, behind the voice routine (routines resume
// in the order they were started), and notes the game time his velocity first moves him sideways.
class MotionProbe : public engine::Behaviour {
public:
    double seenAt = -1;
    void Check() {
        if (seenAt >= 0) return;
        game::Player* p = game::Globe::player.Get();
        engine::Body* b = p ? p->Rig() : nullptr;
        if (b && std::fabs(b->Velocity().x) > 0.5f) seenAt = engine()->GetClock().Time();
    }
};

engine::Routine EveryStep(MotionProbe* probe) {
    for (;;) {
        co_await engine::NextFixedStep{};
        probe->Check();
    }
}

engine::Routine EveryFrame(MotionProbe* probe) {
    for (;;) {
        co_await engine::NextFrame{};
        probe->Check();
    }
}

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
    engine::Node* node = rig.Engine().ActiveScene()->CreateNode("bench_probe");
    auto* probe = node->AddComponent<MotionProbe>();
    probe->StartRoutine("step", EveryStep(probe));
    probe->StartRoutine("frame", EveryFrame(probe));
    while (probe->seenAt < 0 && rig.Time() < onset + 2 && rig.ActiveScene() == level) rig.Frame();
    if (probe->seenAt < 0 || probe->seenAt < onset) return -1;

    auto* mic = rig.Engine().Service<engine::Microphone>();
    const int upTo = mic->Position();
    std::vector<float> clip(static_cast<size_t>(upTo + 1));
    mic->GetData(clip.data(), upTo + 1, 0);
    const float scale = (player->VolumeInv() + 150) * 0.5f;
    for (size_t i = 0; i < clip.size(); ++i)
        if (std::fabs(clip[i]) * scale >= player->walkMinVol)
            return probe->seenAt - (micStart + static_cast<double>(i) / mic->Rate());
    return -1;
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
