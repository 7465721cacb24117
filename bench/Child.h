#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/FrameLoop.h"

namespace engine {
class Engine;
}

namespace bench {

int64_t MonotonicNs();
// CPU time of all the process's threads so far.
double CpuMs();

// A finished process: its exit status (-1 if it did not exit), what it wrote, its peak resident memory.
struct ChildResult {
    int status = -1;
    std::string out, err;
    long maxRssKb = 0;
    double wallMs = 0;  // from just before its start to its end
    // The last line of its output as JSON (a discarded value if it isn't).
    nlohmann::json Json() const;
    // Its stderr's first lines, for an error message.
    std::string ErrHead() const;
};

// Runs `program` with `args`, the environment plus `env` ("NAME=value"). `startedNs`, if given, gets the
// monotonic time just before the start.
ChildResult Spawn(const std::string& program, const std::vector<std::string>& args,
                  const std::vector<std::string>& env = {}, int64_t* startedNs = nullptr);
// This programme again as --child=NAME, for a measurement in a fresh process.
ChildResult SpawnChild(const std::string& name, const std::vector<std::string>& args,
                       const std::vector<std::string>& env = {}, int64_t* startedNs = nullptr);

// In a child: the game in a window exactly as the game's binary runs it (RunApp with the game's hooks),
// with `start` run once the engine is made and `presented` told of every frame on screen.
int RunGameInWindow(const std::vector<std::string>& args, std::function<void(engine::Engine&)> start,
                    engine::PresentedHook presented);
// Ends a run in a window: the window closes at its next frame.
void CloseWindow();
// Prints one JSON line and flushes it.
void PrintJson(const nlohmann::json& j);

// The window's line of a run's log: "renderer software without vsync (...)"; empty without a window.
std::string RendererLine(const std::string& log);

// A fresh folder of a returning player: the intro story and the menu's first visit are behind them.
std::string ReturningPlayer(const std::string& dir);

}  // namespace bench
