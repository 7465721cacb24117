// shouty_bench: the game's speed, load times, start-up, memory and voice latency, measured against its
// goals. Google Benchmark runs the measurements; the summary is one Markdown table.
//
//   shouty_bench [--quick] [--doc FILE] [--assets DIR] [--benchmark_filter=REGEX ...]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "Bench.h"
#include "Display.h"
#include "GameRig.h"
#include "Report.h"
#include "Scenes.h"
#include "engine/base/Log.h"
#include "support/TempDir.h"

namespace bench {

BenchConfig& Config() {
    static BenchConfig c;
    return c;
}

double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double Percentile(std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

}  // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    const double startedMs = NowMs();
    std::error_code ec;
    Config().self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    Config().assets = DefaultAssets();
    if (argc > 1 && std::strncmp(argv[1], "--child=", 8) == 0) {
        // The game's own log lines would only hide the child's answer.
        engine::Log::SetQuiet(false);
        return RunChild(argv[1] + 8, std::vector<std::string>(argv + 2, argv + argc));
    }

    std::string doc;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--quick") {
            Config().quick = true;
        } else if (a == "--doc" && i + 1 < argc) {
            doc = argv[++i];
        } else if (a == "--assets" && i + 1 < argc) {
            Config().assets = argv[++i];
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (!std::filesystem::is_directory(Config().assets + "/scenes", ec)) {
        std::cerr << "shouty_bench: no scenes under " << Config().assets << "\n";
        return 2;
    }
    // The runs in a window need a display: without one, an Xvfb of the bench's own. Sound plays to no
    // device, but through SDL's audio thread as on a machine with a sound card.
    std::string err;
    const std::unique_ptr<Display> display = Display::Ensure(err);
    if (!display) {
        std::cerr << "shouty_bench: " << err << "\n";
        return 2;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const testing_support::TempDir work("shouty-bench");
    Config().cacheDir = work.path() + "/cache";
    Config().voiceFile = work.path() + "/standard.voice";
    std::ofstream(Config().voiceFile) << StandardVoice(Config().simSeconds + 5);
    engine::Log::SetQuiet(true);

    int n = static_cast<int>(rest.size());
    benchmark::Initialize(&n, rest.data());
    if (benchmark::ReportUnrecognizedArguments(n, rest.data())) return 2;
    RegisterSimulation();
    RegisterFrames();
    RegisterTeardown();
    RegisterProcesses();
    RegisterVoice();

    Collector collector;
    std::cerr << "shouty_bench: measuring\n";
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    int failed = 0;
    const std::string table = SummaryTable(collector.Results(), failed);
    std::cout << table;
    std::cout << (failed ? std::to_string(failed) + " goal(s) missed\n" : "every goal met\n");
    if (!doc.empty()) {
        std::ofstream out(doc);
        out << PerformancePage(table, MachineText(display->Describe(), (NowMs() - startedMs) / 60000));
        if (!out) {
            std::cerr << "shouty_bench: can't write " << doc << "\n";
            return 1;
        }
        std::cerr << "shouty_bench: wrote " << doc << "\n";
    }
    return failed ? 1 : 0;
}
