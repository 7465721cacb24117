#include "Report.h"

#include <sched.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "Bench.h"

namespace bench {
namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;

std::string Fixed(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

struct Row {
    std::string measure, subject, figure, goal;
    bool ok = true;
    bool judged = true;  // false: shown, not held to a goal
};

std::string Subject(const std::string& name) {
    const auto slash = name.find('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool Kind(const std::string& name, const std::string& kind) {
    return name.rfind(kind + "/", 0) == 0;
}

double Get(const Collector::Result& r, const std::string& k, double def = -1) {
    auto it = r.figures.find(k);
    return it == r.figures.end() ? def : it->second;
}

std::string ReadLineOf(const std::string& file, const std::string& key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) {
            auto colon = line.find(':');
            std::string v = colon == std::string::npos ? line : line.substr(colon + 1);
            v.erase(0, v.find_first_not_of(" \t"));
            return v;
        }
    return "unknown";
}

}  // namespace

void Collector::ReportRuns(const std::vector<Run>& runs) {
    for (const auto& run : runs) {
        Result r;
        r.name = run.run_name.function_name;
        r.label = run.report_label;
        if (run.error_occurred) r.error = run.error_message;
        for (const auto& [k, c] : run.counters) r.figures[k] = c.value;
        r.figures["time_ms"] = run.GetAdjustedRealTime();
        std::cerr << "  " << r.name << (r.error.empty() ? "" : ": " + r.error) << "\n";
        results_.push_back(std::move(r));
    }
}

std::string SummaryTable(const std::vector<Collector::Result>& results, int& failed) {
    std::vector<Row> rows;
    auto add = [&](Row row) { rows.push_back(std::move(row)); };
    auto errorRow = [&](const Collector::Result& r, const std::string& measure) {
        add({measure, Subject(r.name), "failed: " + r.error, "", false});
    };
    auto each = [&](const std::string& kind, const std::string& measure, auto&& fn) {
        for (const auto& r : results) {
            if (!Kind(r.name, kind)) continue;
            if (!r.error.empty())
                errorRow(r, measure);
            else
                fn(r);
        }
    };

    // Stepping, the slowest level last; then the runs of the binary, the slowest to start last.
    const Collector::Result* slowest = nullptr;
    each("sim", "headless stepping", [&](const Collector::Result& r) {
        const double x = Get(r, "x_realtime");
        add({"headless stepping", Subject(r.name), Fixed(x, 0) + "x real time", ">= 2000x", x >= 2000});
        if (!slowest || x < Get(*slowest, "x_realtime")) slowest = &r;
    });
    if (slowest) {
        const double x = Get(*slowest, "x_realtime");
        add({"headless stepping", "slowest: " + Subject(slowest->name), Fixed(x, 0) + "x real time",
             ">= 2000x", x >= 2000});
    }
    const Collector::Result* heaviest = nullptr;
    each("run", "headless run", [&](const Collector::Result& r) {
        const double o = Get(r, "overhead_ms");
        add({"headless run", Subject(r.name),
             Fixed(o, 1) + " ms start-up and exit (slowest " + Fixed(Get(r, "overhead_max_ms"), 1) +
                 "); a whole run: " + Fixed(Get(r, "whole_ms"), 0) + " ms for " +
                 Fixed(Get(r, "played_s"), 1) + " game s, " + Fixed(Get(r, "x_whole"), 0) + "x",
             "< 10 ms overhead", o < 10});
        if (!heaviest || o > Get(*heaviest, "overhead_ms")) heaviest = &r;
    });
    if (heaviest) {
        const double o = Get(*heaviest, "overhead_ms");
        add({"headless run", "slowest to start: " + Subject(heaviest->name), Fixed(o, 1) + " ms overhead",
             "< 10 ms overhead", o < 10});
    }

    each("frames", "frames", [](const Collector::Result&) {});  // only a failed first session is shown
    each("frame", "frame", [&](const Collector::Result& r) {
        const double med = Get(r, "median_ms"), p99 = Get(r, "p99_ms"), max = Get(r, "max_ms");
        const double cmed = Get(r, "cpu_median_ms"), cp99 = Get(r, "cpu_p99_ms");
        add({"frame", Subject(r.name),
             Fixed(med, 2) + " / " + Fixed(p99, 2) + " / " + Fixed(max, 1) + " ms wall, " + Fixed(cmed, 2) +
                 " / " + Fixed(cp99, 2) + " / " + Fixed(Get(r, "cpu_max_ms"), 1) + " ms CPU; " +
                 Fixed(Get(r, "over_budget"), 0) + " of " + Fixed(Get(r, "frames"), 0) + " over 16.7",
             "<= 2 / <= 4 / <= 16.7", med <= 2 && p99 <= 4 && max <= kBudgetMs && cmed <= 2 && cp99 <= 4});
    });
    each("frame", "scene load", [&](const Collector::Result& r) {
        if (Get(r, "loads", 0) <= 0) return;  // the bare present loads nothing
        const double load = Get(r, "load_ms");
        const double firstStart = Get(r, "first_start_load_ms");
        add({"scene load", Subject(r.name),
             Fixed(load, 1) + " ms (CPU " + Fixed(Get(r, "load_cpu_ms"), 1) + "), slowest of " +
                 Fixed(Get(r, "loads"), 0) + "; first start on the machine " +
                 (firstStart < 0 ? std::string("-") : Fixed(firstStart, 1)) + " ms",
             "<= 16.7 ms", load <= kBudgetMs});
    });
    each("teardown", "scene teardown", [&](const Collector::Result& r) {
        const double med = Get(r, "median_ms");
        add({"scene teardown", Subject(r.name) + " side by side", Fixed(med, 1) + " ms", "< 100 ms",
             med < 100});
    });
    each("coldstart", "cold start", [&](const Collector::Result& r) {
        const double med = Get(r, "median_ms");
        add({"cold start", "to the first frame of " + Subject(r.name) + " on screen",
             Fixed(med, 1) + " ms (slowest " + Fixed(Get(r, "max_ms"), 1) + "; first frame of any scene " +
                 Fixed(Get(r, "first_frame_ms"), 1) + "; first start on the machine " +
                 Fixed(Get(r, "first_start_ms"), 1) + "; " + r.label + ")",
             "<= 200 ms", med <= 200});
    });
    each("memory", "peak memory", [&](const Collector::Result& r) {
        const double mb = Get(r, "peak_mb");
        add({"peak memory", "a play-through in a window",
             Fixed(mb, 1) + " MB resident (first start on the machine " +
                 Fixed(Get(r, "first_start_peak_mb"), 1) + "; " + Fixed(Get(r, "seconds"), 0) + " s)",
             "<= 100 MB", mb <= 100});
    });
    each("voice", "voice to motion", [&](const Collector::Result& r) {
        const double worst = Get(r, "worst_ms");
        add({"voice to motion", Subject(r.name),
             Fixed(worst, 1) + " ms worst (median " + Fixed(Get(r, "median_ms"), 1) + ", best " +
                 Fixed(Get(r, "best_ms"), 1) + ", " + Fixed(Get(r, "trials"), 0) + " onsets)",
             "<= 60 ms", worst <= 60});
    });

    failed = 0;
    std::ostringstream os;
    os << "| measure | scene | figure | goal | met |\n|---|---|---|---|---|\n";
    for (const auto& r : rows) {
        const bool counts = r.judged && !r.goal.empty();
        if (counts && !r.ok) ++failed;
        os << "| " << r.measure << " | " << r.subject << " | " << r.figure << " | " << r.goal << " | "
           << (!counts ? (r.goal.empty() ? "**no**" : "-")
               : r.ok  ? "yes"
                       : "**no**")
           << " |\n";
        if (r.goal.empty()) ++failed;
    }
    return os.str();
}

std::string MachineText(const std::string& display) {
    std::ostringstream os;
    utsname u{};
    uname(&u);
    std::string memKb = ReadLineOf("/proc/meminfo", "MemTotal");
    double memGb = std::atof(memKb.c_str()) / (1024.0 * 1024.0);
    char date[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    const int allowed = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 0;
    std::ifstream loadavg("/proc/loadavg");
    double l1 = 0, l5 = 0, l15 = 0;
    loadavg >> l1 >> l5 >> l15;
    os << "- CPU: " << ReadLineOf("/proc/cpuinfo", "model name") << ", "
       << std::thread::hardware_concurrency() << " cores, of which the bench ran on " << allowed << "\n";
    os << "- Load average as the page was written (1, 5, 15 min): " << Fixed(l1, 2) << ", " << Fixed(l5, 2)
       << ", " << Fixed(l15, 2) << "\n";
    os << "- Display: " << display << "\n";
    os << "- Memory: " << Fixed(memGb, 1) << " GB\n";
    os << "- System: " << u.sysname << " " << u.release << " " << u.machine << "\n";
#if defined(__clang__)
    const char* compiler = "clang ";
#elif defined(__GNUC__)
    const char* compiler = "g++ ";
#else
    const char* compiler = "";
#endif
    os << "- Compiler: " << compiler << __VERSION__ << ", build type " << SHOUTY_BUILD_TYPE << "\n";
    os << "- Measured: " << date << "\n";
    return os.str();
}

std::string PerformancePage(const std::string& table, const std::string& machine) {
    std::ostringstream os;
    os << "# Performance\n\n"
       << "Written by `scripts/bench` (the programme is `bench/`); run it again after a change that may cost "
          "time or memory, and commit the new page with the change.\n\n"
       << "## Machine\n\n"
       << machine << "\n"
       << "## How each figure is measured\n\n"
       << "- **headless speed**: each level (every `LevelN` in `assets/scenes`) played without a window for "
          "60 "
          "game seconds with a fixed voice (speak, shout, speak, silence, every 3 s); a won or lost level "
          "is started again. Game seconds per wall second.\n"
       << "- **frame**: every scene, 1200 frames of 1/60 s: the engine's frame and the whole picture drawn "
          "by SDL's software renderer into a 540x960 picture in memory in a desktop window's pixel "
          "format (XRGB), the window's path without a graphics card. Median and 99th percentile against the "
          "16.7 ms budget of a 60 Hz display; the "
          "first frame of a scene, which also makes its textures, is shown apart.\n"
       << "- **scene load**: every scene loaded into a fresh engine (nothing cached), 40 times; the "
          "median is held to the goal.\n"
          "- **scene teardown**: a scene of " +
              std::to_string(kTeardownNodes) +
              " nodes side by side "
              "destroyed, 10 times.\n"
       << "- **cold start**: a new process started with a data folder of a returning player, up to the "
          "moment the first frame of `MainMenu` has been shown in a window (SDL's dummy video and audio "
          "drivers unless SDL_VIDEODRIVER / SDL_AUDIODRIVER say otherwise). It includes the bootstrap "
          "scene's own 0.1 s pause before the menu.\n"
       << "- **peak memory**: the largest resident set of a process that loads every scene in turn (levels "
          "played a minute each, the others five seconds), drawing every frame at 540x960.\n"
       << "- **voice to motion**: in each level, silence and then speech (loudness 3) from an onset moved "
          "over 20 phases of 0.1 s; from the first sample in the microphone's capture buffer loud enough "
          "to walk to the game time at which the hero's velocity is set, through the real meter and voice "
          "routine. Game time, so the figure is exact and the same on every machine.\n\n"
       << "## Reading the figures\n\n"
       << "- The frame figures are for the software renderer, the slowest path a player can be on; "
          "with a graphics card the drawing costs next to nothing. Sprites and texts that keep their "
          "size and tint for a few frames are drawn from copies fitted to that size, only where they "
          "have colour (see `src/engine/render/FitCache.h`); the first frames of a scene draw them "
          "scaled, and the very first also rasterises its SVG art, which is the *first frame* figure. "
          "SDL's own triangle filler costs a few hundred instructions a pixel, so nothing large goes "
          "through it: plain rectangles are fills, upright pictures are blits, turned sprites are mapped "
          "on the CPU (`src/engine/render/QuadMap.h`) and blended in one copy, and opaque parts of a copy "
          "are copied without blending. A large see-through picture still costs a blend a pixel: art the "
          "size of the screen is opaque.\n"
       << "- The cold start includes the 0.1 s the bootstrap scene waits on purpose before the menu.\n"
       << "- Voice to motion is bounded by the voice routine's design: the meter must first fill with "
          "speech, then the routine takes the loudest of three readings over 0.04 s of physics steps.\n\n"
       << "## Figures\n\n"
       << table;
    return os.str();
}

}  // namespace bench
