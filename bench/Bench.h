#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace bench {

// What every benchmark reads: where the game's assets are and how long to measure.
struct BenchConfig {
    std::string assets;
    std::string self;        // this program, for the measurements made in a fresh process
    bool quick = false;      // fewer repetitions: a smoke run, not figures to publish
    double simSeconds = 60;  // game seconds per level in the simulation run
    std::string cacheDir;    // the runs in a window share their rasterised art, as a player's starts do
    std::string voiceFile;   // the standard voice as a .voice file, for runs of the game's binary
};
BenchConfig& Config();

double NowMs();

// Headless runs of the game's binary made of each level.
constexpr int kWholeRuns = 7;
// Frames shown of each scene in a window, and of each in the first session (its first pictures, which
// are what it keeps): these keep a run over every scene of the game within a third of an hour.
constexpr int kFramesEach = 120;
constexpr int kFirstSessionFrames = 30;

// The nodes of the scene the teardown is timed on.
constexpr int kTeardownNodes = 80000;

// Median and 99th percentile of a list of figures (sorted in place).
double Percentile(std::vector<double>& v, double p);

// Whether the frames' first session has visited every scene, leaving their art in Config().cacheDir.
bool FirstSessionRan();

void RegisterSimulation();
void RegisterFrames();
void RegisterTeardown();
void RegisterVoice();
void RegisterProcesses();

// The fresh-process runs this program makes of itself (--child=NAME); the exit status.
int RunChild(const std::string& name, const std::vector<std::string>& args);
int FramesChild(const std::vector<std::string>& args);
int VoiceChild(const std::vector<std::string>& args);

}  // namespace bench
