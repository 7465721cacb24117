#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/app/Options.h"
#include "engine/audio/KeyboardVoice.h"

namespace engine {

class Engine;
class Registry;

// What the game plugs into the app: its name, its types, its first scene and its say in a headless run.
struct GameHooks {
    std::string name;     // the window's title, and the data folder's name
    std::string command;  // the program's name in its messages and screenshot files
    // Shown to the player, over the details, when a second copy is started on the same data folder.
    std::string alreadyRunning;
    // How loud holding Space (speaking), Shift+Space (shouting) and Ctrl+Space (screaming) is, for players
    // without a microphone.
    VoiceKeyLevels keyboardVoice;
    std::string firstScene;
    std::function<void(Registry&)> registerTypes;
    // After the engine exists, before the first scene loads.
    std::function<void(Engine&, const Options&)> start;
    // Headless: add the game's fields to the final JSON line.
    std::function<void(Engine&, nlohmann::json&)> report;
    // Headless: true ends the run (checked after every frame).
    std::function<bool(Engine&)> stop;
    // In a window: every frame once it is on screen, with what it took (measurements).
    PresentedHook presented;
    // The game's own command-line options; given ones reach `start` in Options::extra.
    std::vector<ExtraOption> options;
};

// The whole program: parses the command line, sets up the engine and runs the window or the headless
// loop. Returns the process exit status.
int RunApp(const std::vector<std::string>& args, const GameHooks& hooks);

// The data folder: `dir` if given, else SDL's per-user folder for the game called `game`. Created if missing.
std::string ResolveDataDir(const std::string& dir, const std::string& game);
// The cache folder: `dir` if given, else the user's ($XDG_CACHE_HOME or ~/.cache) folder for `game`; empty
// when there is none. Only what can be made again goes there, never the player's records or drawings.
std::string ResolveCacheDir(const std::string& dir, const std::string& game);

}  // namespace engine
