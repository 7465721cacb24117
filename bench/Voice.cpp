// Voice to motion as a player meets it: from the first loud sample at the capture device to the end of
// the present of the first frame in which the hero has moved, in a real window. The device is SDL's real
// capture (its disk driver) fed by a stand-in microphone that delivers the sound in real time, a
// millisecond at a time, so the game's own capture block, its readings, its frames and the present all
// count.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <thread>

#include "Bench.h"
#include "Child.h"
#include "Scenes.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "game/core/Globe.h"
#include "game/hero/Player.h"
#include "support/TempDir.h"

namespace bench {
namespace {

constexpr int kRate = 16000;
constexpr int kChunk = kRate / 1000;
// Speech at loudness 3 (walking, not shouting): a mean amplitude of 0.04 at the default sensitivity.
constexpr float kSpeech = 0.04f;
// Onsets this long after the device opens, moved on by a twentieth of 0.1 s each trial: frames (1/60 s),
// physics steps (0.02 s) and capture blocks meet the voice in every phase.
constexpr double kOnset = 1.5;
constexpr int kPhases = 20;
// The hero has moved on screen once he is this far (a pixel at 75 pixels a unit) from where he stood.
constexpr float kMoved = 1.0f / 75;

double OnsetOf(int trial) {
    return kOnset + 0.1 * (trial % kPhases) / kPhases;
}

// The microphone: for each trial a pipe of its own that the game's capture device opens (SDL's disk
// driver reads the file SDL_DISKAUDIOFILEIN names as it opens), then silence, and speech from the
// trial's onset on, written as it would be spoken, until the next trial.
class StandInMicrophone {
public:
    explicit StandInMicrophone(std::string dir) : dir_(std::move(dir)) {
        signal(SIGPIPE, SIG_IGN);
        Next();
        std::thread([this] { Run(); }).detach();
    }
    struct Trial {
        int number = -1;      // -1 until the device has opened the first
        int64_t onsetNs = 0;  // when its first loud sample is spoken (monotonic)
    };
    Trial Current() const {
        std::lock_guard lock(mutex_);
        return current_;
    }
    // Readies the next trial's pipe for the device's next opening.
    void Next() {
        const int n = wanted_ + 1;
        const std::string pipe = PipeOf(n);
        mkfifo(pipe.c_str(), 0600);
        setenv("SDL_DISKAUDIOFILEIN", pipe.c_str(), 1);
        wanted_ = n;
    }

private:
    std::string PipeOf(int trial) const { return dir_ + "/microphone" + std::to_string(trial); }

    void Run() {
        for (int trial = 0;; ++trial) {
            while (wanted_ < trial) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const int fd = open(PipeOf(trial).c_str(), O_WRONLY);
            if (fd < 0) return;
            const int64_t opened = MonotonicNs();
            const int64_t onsetSample = std::llround(OnsetOf(trial) * kRate);
            {
                std::lock_guard lock(mutex_);
                current_ = {trial, opened + onsetSample * 1000000000 / kRate};
            }
            float chunk[kChunk];
            for (int64_t ms = 0; wanted_ == trial; ++ms) {
                const int64_t due = opened + (ms + 1) * 1000000;
                const timespec at{static_cast<time_t>(due / 1000000000), static_cast<long>(due % 1000000000)};
                clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
                for (int i = 0; i < kChunk; ++i) {
                    const int64_t n = ms * kChunk + i;
                    chunk[i] = n < onsetSample ? 0.0f : (n % 2 ? kSpeech : -kSpeech);
                }
                if (write(fd, chunk, sizeof chunk) != static_cast<ssize_t>(sizeof chunk)) break;
            }
            close(fd);
        }
    }

    std::string dir_;
    std::atomic<int> wanted_{-1};
    mutable std::mutex mutex_;
    Trial current_;
};

// In the child: trial after trial, notes when the hero first shows moved after the onset, then loads
// the level again for the next.
class VoiceDriver {
public:
    VoiceDriver(std::string level, int trials, StandInMicrophone& mic)
        : level_(std::move(level)), trials_(trials), mic_(mic) {}

    void Presented(engine::Engine& e) {
        engine::SceneManager& scenes = e.Scenes();
        game::Player* hero = game::Globe::player.Get();
        const StandInMicrophone::Trial trial = mic_.Current();
        if (scenes.HasPending()) return;
        if (scenes.ActiveName() != level_) {
            // The level ended by itself (the hero walked on into a danger): the next trial.
            mic_.Next();
            scenes.Request(level_);
            return;
        }
        if (!hero || trial.number <= measured_) return;
        const int64_t onset = trial.onsetNs, now = MonotonicNs();
        const float x = hero->node()->Position().x;
        if (now < onset) {
            before_ = x;
            return;
        }
        const bool moved = std::fabs(x - before_) >= kMoved;
        if (!moved && now - onset < 1000000000) return;
        latencies_.push_back(moved ? static_cast<double>(now - onset) / 1e6 : -1.0);
        measured_ = trial.number;
        if (static_cast<int>(latencies_.size()) == trials_) {
            PrintJson({{"latencies", latencies_}});
            std::_Exit(0);
        }
        mic_.Next();
        scenes.Request(level_);
    }

private:
    std::string level_;
    int trials_;
    StandInMicrophone& mic_;
    int measured_ = -1;
    float before_ = 0;
    nlohmann::json latencies_ = nlohmann::json::array();
};

void VoiceToMotion(benchmark::State& state, const std::string& level) {
    std::vector<double> ms;
    int silent = 0;
    for (auto _ : state) {
        testing_support::TempDir data("shouty-bench");
        const ChildResult r =
            SpawnChild("voice", {"--level", level, "--trials", std::to_string(Config().quick ? 3 : kPhases),
                                 "--", "--scene", level, "--mic", "default", "--data-dir",
                                 ReturningPlayer(data.path()), "--cache-dir", Config().cacheDir});
        const nlohmann::json j = r.Json();
        if (r.status != 0 || !j.is_object()) {
            state.SkipWithError(("the run in a window failed: " + r.ErrHead()).c_str());
            return;
        }
        for (const auto& l : j["latencies"]) {
            if (l.get<double>() < 0)
                ++silent;
            else
                ms.push_back(l.get<double>());
        }
    }
    if (ms.empty()) {
        state.SkipWithError("the hero never moved");
        return;
    }
    state.counters["best_ms"] = Percentile(ms, 0);
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["worst_ms"] = ms.back();
    state.counters["trials"] = static_cast<double>(ms.size());
    state.counters["unmoved"] = silent;
}

}  // namespace

int VoiceChild(const std::vector<std::string>& args) {
    std::string level;
    int trials = kPhases;
    size_t i = 0;
    for (; i < args.size() && args[i] != "--"; ++i) {
        if (args[i] == "--level" && i + 1 < args.size()) level = args[++i];
        if (args[i] == "--trials" && i + 1 < args.size()) trials = std::stoi(args[++i]);
    }
    const std::vector<std::string> game(
        args.begin() + static_cast<std::ptrdiff_t>(std::min(i + 1, args.size())), args.end());
    testing_support::TempDir dir("shouty-bench");
    // SDL's disk driver reads its capture from the pipes, with no pause of its own: the stand-in keeps time.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    StandInMicrophone mic(dir.path());
    auto driver = std::make_shared<VoiceDriver>(level, trials, mic);
    return RunGameInWindow(
        game,
        // The disk driver would write the sound out as fast as it can: no sound, as the capture is all
        // that is measured.
        [](engine::Engine& e) {
            e.AddService(std::make_unique<engine::AudioOutput>(e, engine::AudioOutput::Device::None));
        },
        [driver](engine::Engine& e, const engine::FrameTiming&) { driver->Presented(e); });
}

void RegisterVoice() {
    const auto levels = LevelNames(Config().assets);
    if (levels.empty()) return;
    benchmark::RegisterBenchmark(("voice/" + levels.front()).c_str(),
                                 [level = levels.front()](benchmark::State& s) { VoiceToMotion(s, level); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace bench
