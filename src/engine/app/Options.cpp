/*
 * Turns the command line into Options from one table that serves both parsing and the help text.
 * Parse looks each argument up in that table, then among the game's extra options, collects the
 * values it needs and has the entry check and store them. Usage lists the same two sources.
 * Throughout, a returned string is an error and nullopt means success; Parse stops at the first
 * error, with earlier arguments already written to `out`.
 */
#include "engine/app/Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "engine/audio/AudioSetup.h"

namespace engine {
namespace {

// One engine option. `arg` is the label shown in the help and also sets how many values Parse
// collects. An error from `apply` leaves out the option's name, because Parse puts it in front.
struct Spec {
    const char* arg;  // nullptr: a flag
    const char* help;
    std::function<std::optional<std::string>(Options&, const std::string&)> apply;
};

// The number must fill the whole text: "5s", " 5" and "+5" all fail, as do infinities and NaN.
std::optional<std::string> ReadDouble(const std::string& v, double& out) {
    const char* end = v.data() + v.size();
    auto [p, ec] = std::from_chars(v.data(), end, out);
    if (ec != std::errc() || p != end || !std::isfinite(out)) return "expected a number, got \"" + v + "\"";
    return std::nullopt;
}

// False too for an empty text or a number too large for an int.
bool ReadInt(const std::string& v, int& out) {
    const char* end = v.data() + v.size();
    auto [p, ec] = std::from_chars(v.data(), end, out);
    return ec == std::errc() && p == end;
}

// An option with several values names them all in `arg` ("SCENE OUT.png"); they reach apply joined by NULs,
// which no command-line argument can hold.
size_t ValueCount(const char* arg) {
    // One more than the spaces in the label: "SCENE OUT.png" gives 2, "FILE" gives 1. `arg` must
    // not be null, so Parse rules out flags before calling this.
    size_t n = 1;
    for (const char* c = arg; *c; ++c) n += *c == ' ';
    return n;
}

// The plain kinds: a switch, and a text stored as given.
Spec Flag(bool Options::*field, const char* help) {
    // The value goes unread, as Parse has already refused one given to a flag.
    return {nullptr, help, [field](Options& o, const std::string&) -> std::optional<std::string> {
                o.*field = true;
                return std::nullopt;
            }};
}

// Refusing an empty value lets an empty field keep meaning that the option was not given.
Spec Text(std::string Options::*field, const char* arg, const char* help) {
    return {arg, help, [field](Options& o, const std::string& v) -> std::optional<std::string> {
                if (v.empty()) return "empty value";
                o.*field = v;
                return std::nullopt;
            }};
}

const std::map<std::string, Spec>& Table() {
    // Built on the first call and kept for the whole run, so Parse can hold references into it.
    // The map's sorting also sets the order of the help text.
    static const std::map<std::string, Spec> t = {
        {"--help", Flag(&Options::help, "show this text")},
        {"--headless",
         Flag(&Options::headless,
              "no window: step the game as fast as possible and print one JSON line at the end")},
        {"--scene", Text(&Options::scene, "NAME", "start at this scene")},
        {"--seed",
         {"N", "seed of the random source",
          [](Options& o, const std::string& v) -> std::optional<std::string> {
              // The seed is unsigned, so from_chars refuses a minus sign. seedGiven tells a seed
              // of 0 from no seed at all.
              const char* end = v.data() + v.size();
              auto [p, ec] = std::from_chars(v.data(), end, o.seed);
              if (ec != std::errc() || p != end) return "expected a whole number, got \"" + v + "\"";
              o.seedGiven = true;
              return std::nullopt;
          }}},
        {"--max-time",
         {"S", "headless: stop after S game seconds (default 600)",
          [](Options& o, const std::string& v) -> std::optional<std::string> {
              if (auto e = ReadDouble(v, o.maxTime)) return e;
              if (o.maxTime <= 0) return "must be above 0";
              return std::nullopt;
          }}},
        {"--data-dir", Text(&Options::dataDir, "DIR", "where records and drawings live")},
        {"--assets", Text(&Options::assets, "DIR", "read scenes, prefabs, art and sounds from DIR")},
        {"--log", Text(&Options::logFile, "FILE", "also write the log to FILE")},
        {"--voice",
         {"FILE", "the voice comes from FILE: a .voice loudness timeline or a .wav/.raw/.f32 recording",
          [](Options& o, const std::string& v) -> std::optional<std::string> {
              if (!IsVoiceFileName(v)) return "expected a .voice, .wav, .raw or .f32 file, got \"" + v + "\"";
              o.voiceFile = v;
              return std::nullopt;
          }}},
        {"--mic", Text(&Options::micDevice, "NAME",
                       "record from this microphone (\"default\": the system's; see --list-mics)")},
        {"--list-mics", Flag(&Options::listMics, "print the microphones, one a line, and exit")},
        {"--realtime", Flag(&Options::realtime, "headless: run at the wall clock's pace")},
        {"--sound", Flag(&Options::sound, "headless: play sound effects on the audio device")},
        {"--trace-physics", Flag(&Options::tracePhysics,
                                 "headless: report a hash of every body's pose after every physics step")},
        {"--size",
         {"WxH", "screen size in pixels: the window, a headless run, a screenshot (default 540x960)",
          [](Options& o, const std::string& v) -> std::optional<std::string> {
              // Splits at the first 'x': "540x960" gives 540 and 960. In "1x2x3" the second part
              // is "2x3", which ReadInt refuses. The missing 'x' is tested first, before the
              // position is used, and the size is stored only once both numbers pass.
              const size_t x = v.find('x');
              int w = 0, h = 0;
              if (x == std::string::npos || !ReadInt(v.substr(0, x), w) || !ReadInt(v.substr(x + 1), h) ||
                  w < 1 || h < 1 || w > 8192 || h > 8192)
                  return "expected WIDTHxHEIGHT in pixels (1 to 8192), got \"" + v + "\"";
              o.width = w;
              o.height = h;
              return std::nullopt;
          }}},
        {"--input",
         Text(&Options::inputFile, "FILE",
              "scripted pointer and keys: \"<seconds> down|move|up X Y\", \"<seconds> click PATH\"...")},
        {"--font",
         Text(&Options::fontFile, "FILE", "the font for Chinese text (default: found through fontconfig)")},
        {"--screenshot",
         {"SCENE OUT.png", "run SCENE without a window and write a frame as a PNG",
          [](Options& o, const std::string& v) -> std::optional<std::string> {
              // Parse joined the two arguments with a NUL, so `--screenshot Menu a.png` arrives as
              // Menu, NUL, a.png and is split again here.
              const size_t sep = v.find('\0');
              o.screenshotScene = v.substr(0, sep);
              o.screenshotFile = sep == std::string::npos ? std::string() : v.substr(sep + 1);
              if (o.screenshotScene.empty() || o.screenshotFile.empty()) return "empty scene or file name";
              return std::nullopt;
          }}},
        {"--at",
         {"T", "screenshot: after T game seconds (default 1)",
          [](Options& o, const std::string& v) -> std::optional<std::string> {
              if (auto e = ReadDouble(v, o.screenshotAt)) return e;
              if (o.screenshotAt < 0) return "must be 0 or more";
              return std::nullopt;
          }}},
    };
    return t;
}

}  // namespace

std::string Options::Usage(const std::string& program, const std::vector<ExtraOption>& extra) {
    std::map<std::string, std::pair<std::string, std::string>> lines;  // name: (argument, help)
    for (const auto& [name, spec] : Table()) lines[name] = {spec.arg ? spec.arg : "", spec.help};
    // try_emplace keeps the engine's entry if a game option has the same name, matching Parse,
    // which looks in the engine's table first.
    for (const auto& x : extra) lines.try_emplace(x.name, x.arg, x.help);
    std::string u = "usage: " + program + " [options]\n\noptions:\n";
    for (const auto& [name, line] : lines) {
        std::string left = "  " + name + (line.first.empty() ? std::string() : " " + line.first);
        // Pads the left column to 22 characters so the help texts line up. A longer one, such as
        // --screenshot with its two values, is left whole and pushes its own help to the right.
        if (left.size() < 22) left.resize(22, ' ');
        u += left + " " + line.second + "\n";
    }
    return u;
}

namespace {

// A game option: its value, checked against its choices, goes into the map as given.
std::optional<std::string> ParseExtra(const ExtraOption& x, const std::vector<std::string>& args, size_t& i,
                                      const std::string& name, std::string value, bool inlineValue,
                                      Options& out) {
    if (x.arg.empty()) {
        if (inlineValue) return name + " takes no value";
        // A flag's entry holds no text; being in the map is what shows it was given.
        out.extra[name] = "";
        return std::nullopt;
    }
    if (!inlineValue) {
        if (i + 1 >= args.size()) return name + " needs " + x.arg;
        // `i` is the caller's loop index, so moving it here makes Parse skip the value. The next
        // argument is taken whatever it looks like, even if it starts with "--".
        value = args[++i];
    }
    if (!x.choices.empty() && std::find(x.choices.begin(), x.choices.end(), value) == x.choices.end()) {
        std::string known;
        for (const auto& c : x.choices) known += (known.empty() ? "" : ", ") + c;
        return name + ": expected one of " + known + ", got \"" + value + "\"";
    }
    out.extra[name] = value;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Options::Parse(const std::vector<std::string>& args, Options& out,
                                          const std::vector<ExtraOption>& extra) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        // Only the first '=' splits, so "--log=a=b" gives the value "a=b". inlineValue is kept
        // apart from the value because "--log=" has an empty value, which is not the same as none.
        if (auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        auto it = Table().find(name);
        if (it == Table().end()) {
            auto x = std::find_if(extra.begin(), extra.end(),
                                  [&](const ExtraOption& o) { return o.name == name; });
            if (x == extra.end()) return "unknown option " + args[i];
            if (auto err = ParseExtra(*x, args, i, name, value, inlineValue, out)) return err;
            continue;
        }
        const Spec& spec = it->second;
        if (spec.arg && !inlineValue) {
            const size_t count = ValueCount(spec.arg);
            // The last value sits at i + count and must lie inside args. With three arguments and
            // an option that takes two values, i = 0 passes (2 < 3) and i = 1 fails (3 >= 3).
            if (i + count >= args.size()) return name + " needs " + spec.arg;
            value = args[++i];
            for (size_t k = 1; k < count; ++k) value += '\0' + args[++i];
        } else if (spec.arg && ValueCount(spec.arg) > 1) {
            // Text after '=' is a single value, with no NUL to mark where the next one would
            // begin.
            return name + " takes " + spec.arg + " as separate arguments";
        } else if (!spec.arg && inlineValue) {
            return name + " takes no value";
        }
        if (auto err = spec.apply(out, value)) return name + ": " + *err;
    }
    // Checked after the loop, so the order of the two options makes no difference.
    if (!out.voiceFile.empty() && !out.micDevice.empty()) return "--voice and --mic can't be used together";
    return std::nullopt;
}

}  // namespace engine
