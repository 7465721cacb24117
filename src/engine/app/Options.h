#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// An option the game adds to the command line ("--ads"): the engine only parses and lists it.
struct ExtraOption {
    std::string name;  // "--ads"
    std::string arg;   // "MODE"; empty: a flag
    std::string help;
    std::vector<std::string> choices;  // the values it takes; empty: any
};

// Everything the command line can say. Parsed strictly: an unknown option or a bad value is an error.
struct Options {
    bool help = false;
    bool headless = false;
    std::string scene;  // empty: the game's first scene
    uint64_t seed = 0;
    bool seedGiven = false;
    double maxTime = 600;
    std::string dataDir;
    std::string assets;
    std::string logFile;
    // Audio: where the voice comes from, and how a headless run treats devices.
    std::string voiceFile;  // a .voice timeline or a .wav/.raw/.f32 recording
    std::string micDevice;  // a capture device by name; "default" is the system's
    bool listMics = false;
    bool realtime = false;      // headless: keep to the wall clock
    bool sound = false;         // headless: play effects on the audio device
    bool tracePhysics = false;  // headless: report a hash of every physics step
    // Window, headless and screenshot runs.
    int width = 540, height = 960;  // --size: the window, the headless screen, the screenshot
    std::string inputFile;          // --input: a scripted pointer and keyboard
    std::string fontFile;           // --font: the CJK font
    std::string screenshotScene, screenshotFile;
    double screenshotAt = 1;
    // The game's own options that were given, by name: their value, "" for a flag.
    std::map<std::string, std::string> extra;
    // Not an option: the program's name in messages, the game's (set by RunApp).
    std::string program;

    static std::string Usage(const std::string& program, const std::vector<ExtraOption>& extra = {});
    // Fills `out` or returns the error text. `extra`: the game's options beside the engine's.
    static std::optional<std::string> Parse(const std::vector<std::string>& args, Options& out,
                                            const std::vector<ExtraOption>& extra = {});
};

}  // namespace engine
