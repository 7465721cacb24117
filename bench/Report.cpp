/*
 * Turns finished benchmark runs into a Markdown page. The collector copies the counters of each
 * run into a result, the table holds those results against fixed goals, and the page sets the
 * table and the machine's description into standing prose. A benchmark's name steers the path: the
 * part before the slash picks the measure, the rest names the subject. Those prefixes and the
 * counter keys are plain strings, so a benchmark renamed where it is registered drops out of the
 * table unless it is renamed here too.
 */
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

// One frame at 60 Hz, about 16.67 ms. The goals print it as 16.7, so a load of 16.68 ms reads
// "16.7 ms" and still misses.
constexpr double kBudgetMs = 1000.0 / 60.0;

// Rounds for display only; goals are judged on the unrounded value. snprintf stops at the buffer's
// end, so a huge number is cut short instead of running past it.
std::string Fixed(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

// One line of the table. An empty goal marks a benchmark that failed to run: it is shown as not
// met whatever ok and judged say.
struct Row {
    std::string measure, subject, figure, goal;
    bool ok = true;
    bool judged = true;  // false: shown, not held to a goal
};

// Cuts at the first slash only: "memory/play-through" gives "play-through", and a further slash
// would stay in the subject. A name without a slash is returned whole.
std::string Subject(const std::string& name) {
    const auto slash = name.find('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The slash belongs to the comparison: it keeps "frames/..." from being taken for the kind
// "frame". Searching back from position 0 tests the start of the name alone.
bool Kind(const std::string& name, const std::string& kind) {
    return name.rfind(kind + "/", 0) == 0;
}

// Looks a figure up without adding it to the map. The default of -1 is no possible time, so a
// caller can tell an absent counter from a measured 0.
double Get(const Collector::Result& r, const std::string& k, double def = -1) {
    auto it = r.figures.find(k);
    return it == r.figures.end() ? def : it->second;
}

// The value of the first line that starts with key, as in "model name : X", which gives "X".
// /proc/cpuinfo repeats its keys for every processor, and the first one answers for all. A file
// that can't be opened, or holds no such line, gives "unknown".
std::string ReadLineOf(const std::string& file, const std::string& key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) {
            auto colon = line.find(':');
            std::string v = colon == std::string::npos ? line : line.substr(colon + 1);
            // Where the value is nothing but blanks, find_first_not_of returns npos and the erase
            // empties the string.
            v.erase(0, v.find_first_not_of(" \t"));
            return v;
        }
    return "unknown";
}

}  // namespace

// Called by the benchmark library with finished runs, possibly several times, so results are
// appended and keep the order of running.
void Collector::ReportRuns(const std::vector<Run>& runs) {
    for (const auto& run : runs) {
        Result r;
        // The bare registered name. The full run name would also carry parts such as
        // "/iterations:1/real_time", which would end up in the table's subject.
        r.name = run.run_name.function_name;
        r.label = run.report_label;
        // An empty error is what tells SummaryTable that the run succeeded.
        if (run.error_occurred) r.error = run.error_message;
        for (const auto& [k, c] : run.counters) r.figures[k] = c.value;
        // Time per iteration in the unit the benchmark was registered with, so the key is true
        // only for those registered in milliseconds. Set after the counters, it replaces one of
        // the same name.
        r.figures["time_ms"] = run.GetAdjustedRealTime();
        // Has to come before the move below, which leaves r without its name and error.
        std::cerr << "  " << r.name << (r.error.empty() ? "" : ": " + r.error) << "\n";
        results_.push_back(std::move(r));
    }
}

// Gathers the rows first, in the order of the each calls below, then writes and counts them in one
// pass. Each goal stands twice in a row, as text for the reader and as the comparison that
// decides; change both together. The count in failed is set afresh, not added to what the caller
// had.
std::string SummaryTable(const std::vector<Collector::Result>& results, int& failed) {
    std::vector<Row> rows;
    auto add = [&](Row row) { rows.push_back(std::move(row)); };
    // The empty goal passed here is what later marks the row as a failed run.
    auto errorRow = [&](const Collector::Result& r, const std::string& measure) {
        add({measure, Subject(r.name), "failed: " + r.error, "", false});
    };
    // Runs fn on the results of one kind in the order they were collected. A run with an error
    // gets an error row instead, so fn needs no check of its own. A kind with no results adds no
    // rows.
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
    // More is better here, unlike the measures below. The figure is printed without decimals but
    // judged exactly: 1999.6 reads "2000x" and misses the goal.
    each("sim", "headless stepping", [&](const Collector::Result& r) {
        const double x = Get(r, "x_realtime");
        add({"headless stepping", Subject(r.name), Fixed(x, 0) + "x real time", ">= 2000x", x >= 2000});
        // Points into the caller's results, which stay unchanged while the table is made. On a tie
        // the earlier level is kept.
        if (!slowest || x < Get(*slowest, "x_realtime")) slowest = &r;
    });
    // Null when no stepping benchmark succeeded. Otherwise the slowest level gets this second row
    // besides its own, and each is judged.
    if (slowest) {
        const double x = Get(*slowest, "x_realtime");
        add({"headless stepping", "slowest: " + Subject(slowest->name), Fixed(x, 0) + "x real time",
             ">= 2000x", x >= 2000});
    }
    const Collector::Result* heaviest = nullptr;
    // Only the overhead is judged; the whole run's time and speed are there to read it against.
    each("run", "headless run", [&](const Collector::Result& r) {
        const double o = Get(r, "overhead_ms");
        add({"headless run", Subject(r.name),
             Fixed(o, 1) + " ms start-up and exit (slowest " + Fixed(Get(r, "overhead_max_ms"), 1) +
                 "); a whole run: " + Fixed(Get(r, "whole_ms"), 0) + " ms for " +
                 Fixed(Get(r, "played_s"), 1) + " game s, " + Fixed(Get(r, "x_whole"), 0) + "x",
             "< 10 ms overhead", o < 10});
        // A larger overhead is worse, so the comparison is the reverse of the one for stepping.
        if (!heaviest || o > Get(*heaviest, "overhead_ms")) heaviest = &r;
    });
    if (heaviest) {
        const double o = Get(*heaviest, "overhead_ms");
        add({"headless run", "slowest to start: " + Subject(heaviest->name), Fixed(o, 1) + " ms overhead",
             "< 10 ms overhead", o < 10});
    }

    each("frames", "frames", [](const Collector::Result&) {});  // only a failed first session is shown
    // Five figures must all hold: median and 99th percentile in both wall and CPU time, and the
    // worst wall time. A median of 1.8 ms with a 99th percentile of 4.2 ms is a miss. The worst
    // CPU time and the count over budget are shown without being judged.
    each("frame", "frame", [&](const Collector::Result& r) {
        const double med = Get(r, "median_ms"), p99 = Get(r, "p99_ms"), max = Get(r, "max_ms");
        const double cmed = Get(r, "cpu_median_ms"), cp99 = Get(r, "cpu_p99_ms");
        add({"frame", Subject(r.name),
             Fixed(med, 2) + " / " + Fixed(p99, 2) + " / " + Fixed(max, 1) + " ms wall, " + Fixed(cmed, 2) +
                 " / " + Fixed(cp99, 2) + " / " + Fixed(Get(r, "cpu_max_ms"), 1) + " ms CPU; " +
                 Fixed(Get(r, "over_budget"), 0) + " of " + Fixed(Get(r, "frames"), 0) + " over 16.7",
             "<= 2 / <= 4 / <= 16.7", med <= 2 && p99 <= 4 && max <= kBudgetMs && cmed <= 2 && cp99 <= 4});
    });
    // Goes through the same "frame" results a second time for another figure, so a frame run that
    // failed has an error row under both measures.
    each("frame", "scene load", [&](const Collector::Result& r) {
        if (Get(r, "loads", 0) <= 0) return;  // the bare present loads nothing
        const double load = Get(r, "load_ms");
        // Stays at -1 when the counter is absent, which prints as "-"; a measured 0 would be
        // printed as a time.
        const double firstStart = Get(r, "first_start_load_ms");
        add({"scene load", Subject(r.name),
             Fixed(load, 1) + " ms (CPU " + Fixed(Get(r, "load_cpu_ms"), 1) + "), slowest of " +
                 Fixed(Get(r, "loads"), 0) + "; first start on the machine " +
                 (firstStart < 0 ? std::string("-") : Fixed(firstStart, 1)) + " ms",
             "<= 16.7 ms", load <= kBudgetMs});
    });
    // Strictly under 100: a median of exactly 100 ms misses, where the goals written with <= would
    // still be met.
    each("teardown", "scene teardown", [&](const Collector::Result& r) {
        const double med = Get(r, "median_ms");
        add({"scene teardown", Subject(r.name) + " side by side", Fixed(med, 1) + " ms", "< 100 ms",
             med < 100});
    });
    // The median is judged, so one slow start among many doesn't decide the outcome; the slowest
    // is shown beside it. The label holds the renderer that ColdStart reported, or "no window".
    each("coldstart", "cold start", [&](const Collector::Result& r) {
        const double med = Get(r, "median_ms");
        add({"cold start", "to the first frame of " + Subject(r.name) + " on screen",
             Fixed(med, 1) + " ms (slowest " + Fixed(Get(r, "max_ms"), 1) + "; first frame of any scene " +
                 Fixed(Get(r, "first_frame_ms"), 1) + "; first start on the machine " +
                 Fixed(Get(r, "first_start_ms"), 1) + "; " + r.label + ")",
             "<= 200 ms", med <= 200});
    });
    // PeakMemory starts its first-start figure at -1024 KB, which arrives here as -1 MB when that
    // pass was skipped. The test for more than 0 then leaves the remark out.
    each("memory", "peak memory", [&](const Collector::Result& r) {
        const double mb = Get(r, "peak_mb");
        const double first = Get(r, "first_start_peak_mb");
        add({"peak memory", "a play-through in a window",
             Fixed(mb, 1) + " MB resident (" +
                 (first > 0 ? "first start on the machine " + Fixed(first, 1) + "; " : std::string()) +
                 Fixed(Get(r, "seconds"), 0) + " s)",
             "<= 100 MB", mb <= 100});
    });
    // Judged by the worst onset, not the median: one reaction above 60 ms is enough to miss.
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
        // Three cases follow. A row without a goal is a failed run and shows "no"; a row with a
        // goal that isn't judged shows "-"; the rest show whether they met it.
        const bool counts = r.judged && !r.goal.empty();
        if (counts && !r.ok) ++failed;
        os << "| " << r.measure << " | " << r.subject << " | " << r.figure << " | " << r.goal << " | "
           << (!counts ? (r.goal.empty() ? "**no**" : "-")
               : r.ok  ? "yes"
                       : "**no**")
           << " |\n";
        // Failed runs are counted here, since counts is false for them; a row therefore adds at
        // most one to failed.
        if (r.goal.empty()) ++failed;
    }
    return os.str();
}

// Reads the machine's state at the moment of the call, from Linux's /proc and system calls. A
// source that can't be read leaves a placeholder in its line and doesn't stop the page.
std::string MachineText(const std::string& display, double benchMinutes) {
    std::ostringstream os;
    // Zeroed, so that the names print as empty strings should uname fail.
    utsname u{};
    uname(&u);
    std::string memKb = ReadLineOf("/proc/meminfo", "MemTotal");
    // The value looks like "16384000 kB": atof stops at the blank, and dividing by 1024 twice
    // gives 15.6. "unknown" turns into 0.
    double memGb = std::atof(memKb.c_str()) / (1024.0 * 1024.0);
    char date[32];
    const std::time_t now = std::time(nullptr);
    // gmtime, not localtime, is what makes the written "UTC" true. The text takes 20 characters
    // and its end mark, well within the buffer.
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    // Process id 0 asks about the caller itself, so this counts the CPUs the bench is confined to,
    // not those of the machine. It is 0 if the call fails.
    const int allowed = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 0;
    std::ifstream loadavg("/proc/loadavg");
    // Start at 0 because a stream that failed to open leaves them untouched.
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
    // Tested before __GNUC__, which clang defines as well.
    const char* compiler = "clang ";
#elif defined(__GNUC__)
    const char* compiler = "g++ ";
#else
    const char* compiler = "";
#endif
    os << "- Compiler: " << compiler << __VERSION__ << ", build type " << SHOUTY_BUILD_TYPE << "\n";
    os << "- Measured: " << date << "; the whole bench took " << Fixed(benchMinutes, 1) << " min\n";
    return os.str();
}

// Sets the two finished texts into fixed prose. The table comes last and needs the blank line
// before it to be read as a table.
std::string PerformancePage(const std::string& table, const std::string& machine) {
    std::ostringstream os;
    // Only the counts passed through std::to_string follow the code. Other numbers are typed into
    // the prose, such as the 15 cold starts set in RegisterProcesses, and must be changed by hand
    // with it. The remark on the second worst frame likewise depends on the value of kFramesEach.
    os << "# Performance\n\n"
       << "Written by `scripts/bench` (the programme is `bench/`); run it again after a change that may cost "
          "time or memory, and commit the new page with the change. Everything runs on two cores (CPUs 0 "
          "and 1) in a real X window: the display `DISPLAY` names, or an Xvfb the programme starts with "
          "a cookie of its own. The window's renderer is the one the game picks (below), sound goes through "
          "SDL's dummy driver, which runs the mixer's thread as a sound card would, and there is no "
          "session bus (`DBUS_SESSION_BUS_ADDRESS` as the environment has it).\n\n"
       << "## Machine\n\n"
       << machine << "\n"
       << "## How each figure is measured\n\n"
       << "- **headless stepping**: each level (every `LevelN` in `assets/scenes`) stepped in this process "
          "without a window for 60 game seconds with a fixed voice (speak, shout, speak, silence, every 3 "
          "s); a won or lost level is started again. Game seconds per wall second.\n"
       << "- **headless run**: the game's binary as the README starts it, `shouty --headless --scene LevelN "
          "--voice FILE --max-time S --data-dir DIR`, " +
              std::to_string(kWholeRuns) +
              " times: for one frame (its start, the scene's load "
              "and its exit: the overhead) and for 60 game seconds (or to the level's end, where such a run "
              "stops), from just before the process starts to its end.\n"
       << "- **frame**: the game in a window (540x960, its own frame loop at the display's 60 Hz), every "
          "frame presented; a frame is its events, its engine frame, its drawing and its present, in wall "
          "time and in CPU time of all the process's threads. Each scene is measured in a process of its "
          "own: the main menu first, then the scene asked for as a button would, " +
              std::to_string(kFramesEach) +
              " frames of it shown (so the 99th percentile is the second worst); "
              "the game moving on (a level won or lost, the bootstrap) asks for it again. Median / 99th "
              "percentile / worst, scene changes and first frames included. *(a bare present)* is the game's "
              "window cleared and presented and nothing else: what any frame costs at least on this "
              "display.\n"
       << "- **scene load**: the frame of a scene change, from its start to the end of the present of the "
          "scene's first picture: the old scene's end, the new one's load and its first picture. *First "
          "start on the machine* is the same frame in a first session that visits every scene with an "
          "empty cache folder, as the game's first start does (" +
              std::to_string(kFirstSessionFrames) + " frames of each).\n"
       << "- **scene teardown**: a scene of " + std::to_string(kTeardownNodes) +
              " nodes side by side destroyed, 10 times.\n"
       << "- **cold start**: a new process of a returning player (the intro story seen) started with a "
          "cache folder its first start filled, up to the end of the present of the first frame of "
          "`MainMenu` in its window, 15 times. It includes the bootstrap scene's own 0.1 s pause before the "
          "menu. *First start on the machine*: the same with an empty cache folder (the renderer found "
          "out, the menu's art rasterised).\n"
       << "- **peak memory**: the largest resident set of a play-through in a window as a player goes: the "
          "menu, the chapter screen, the first ten levels in play order each played by its hint's voice "
          "(so most are won: the win screen), a loss (the lose screen), the chapter screen again, with the "
          "art the frames' first session (every scene) left in the cache folder.\n"
       << "- **voice to motion**: SDL's real capture in the game's window, its disk driver reading a pipe "
          "into which a stand-in microphone writes silence and then speech (loudness 3) a millisecond at a "
          "time, in real time; from the moment the first loud sample is spoken to the end of the present of "
          "the first frame in which the hero stands a pixel or more from where he stood. Twenty onsets "
          "over 0.1 s, so the capture blocks, frames and physics steps meet the voice in every phase.\n\n"
       << "## Reading the figures\n\n"
       << "- **The renderer.** Without a graphics card, SDL picks its OpenGL renderer on Mesa's software "
          "rasteriser (llvmpipe), which draws the software picture once more through LLVM: several ms a "
          "present on more than a core, and 55 MB of libLLVM. The game asks OpenGL which renderer it is "
          "once, keeps the answer in its cache folder (`src/engine/app/RendererChoice.h`), and draws with "
          "SDL's software renderer straight into the window where it is Mesa's software one; on a "
          "machine with a graphics card SDL's choice stays.\n"
       << "- **Art.** Rasterised SVG art, texts rendered, and the copies of them fitted to the sizes they "
          "are "
          "drawn at, are kept run-length coded in the cache folder (`src/engine/render/ArtCache.h`): a later "
          "start reads them back instead of rasterising, laying out and resampling, which is what a first "
          "start on a machine pays (the *first start* figures). A picture SDL_image makes a little smaller "
          "than asked (it keeps an SVG's shape) is kept where it was asked for, so it too is read back.\n"
       << "- **Grounds.** A tiled sprite (the ground) is mapped on the CPU tile by tile; a tile's picture is "
          "kept the first time it is drawn and copied from then on, its opaque parts unblended, and an "
          "upright tiled sprite lies on whole pixels, so a ground the camera scrolls keeps its tiles' "
          "pictures too: mapping and blending tiles was most of a level's frame.\n"
       << "- **Wall and CPU time.** A frame's wall time also holds the waits for the X server, which "
          "presents the picture: the bare present shows what they cost on this display, and on a shared "
          "machine with its load (above) they are what most 99th percentiles above a frame's CPU time "
          "are, and what puts a wall median over 2 ms where the CPU median is under it. The CPU figures "
          "are the game's own work.\n"
       << "- **Scene loads** of levels are mostly their first picture: the scene's art read back from the "
          "cache folder into textures, its texts and fitted copies likewise, its ground's tiles mapped "
          "once; building the scene from its data is 1 to 2 ms (parsed files and decoded sounds are kept "
          "for the run). On a loaded machine the waits of the present and of the cores push some over "
          "16.7 ms of wall time.\n"
       << "- **Hint scenes** lay a backdrop of 31 x 20 units (2325 x 1500 pixels) behind the film; its "
          "fitted copy, 14 MB, is read back on the scene's first frames, and making that much memory and "
          "filling it costs 15 ms or more on this machine: that is the worst frame of every hint scene. "
          "A copy mostly opaque is no longer also laid over the background colour, which cost as much "
          "again.\n"
       << "- **Voice to motion** is bounded by the voice routine's design: the meter's window must hold "
          "enough speech, the routine listens once a frame while silent, then takes the loudest of three "
          "readings on two physics steps (0.04 s), and the hero moves on the step after: about 57 ms at "
          "best at 60 Hz, whatever the capture. What capture adds is at most a block of 128 samples (8 ms): "
          "each reading takes the samples the device delivered up to then.\n"
       << "- **Headless stepping** of a level is mostly Box2D's own step, its time-of-impact pass (which "
          "keeps a fast body from passing through thin ground and cannot be left out without changing how "
          "levels play) and the sync of the scene's bodies and colliders before every step and every query, "
          "which a level with moving bodies redoes each time; Box2D's profiling timers, a seventh of a busy "
          "step on this machine's clock, are stood in for by ones that do nothing "
          "(`src/engine/physics/PhysicsWorld.cpp`). On a loaded machine two cores are shared, and the "
          "figures drop by as much as half. The pee levels (69 to 72) cast a ray for every particle on "
          "every step, for its collisions: they are the slowest, under 1400x.\n"
       << "- **Headless runs** open no window and no sound device: the game's binary opens SDL, SDL_image, "
          "SDL_ttf and fontconfig at their first call (`src/LazyLibs.cpp`), as loading the sixty libraries "
          "Debian's SDL brings was most of such a run. What is left is a process's start (the loader's "
          "relocations, page faults) and the level's load, 6 to 8 ms on an idle core; on a loaded machine "
          "the same run waits for a core. A level whose scene names a sound of its own (121 to 124) decodes "
          "it as the scene loads, through SDL's WAV reader and converter: that first call opens SDL's "
          "libraries, some 20 ms more.\n"
       << "- The cold start includes the 0.1 s the bootstrap scene waits on purpose before the menu.\n\n"
       << "## Figures\n\n"
       << table;
    return os.str();
}

}  // namespace bench
