#include "engine/app/Options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "engine/audio/AudioSetup.h"

namespace engine {
namespace {

struct Spec {
    const char* arg;  // nullptr: a flag
    const char* help;
    std::function<std::optional<std::string>(Options&, const std::string&)> apply;
};

std::optional<std::string> ReadDouble(const std::string& v, double& out) {
    const char* end = v.data() + v.size();
    auto [p, ec] = std::from_chars(v.data(), end, out);
    if (ec != std::errc() || p != end || !std::isfinite(out)) return "expected a number, got \"" + v + "\"";
    return std::nullopt;
}

const std::map<std::string, Spec>& Table() {
    static const std::map<std::string, Spec> t = {
        {"--help",
         {nullptr, "show this text",
          [](Options& o, const std::string&) {
              o.help = true;
              return std::nullopt;
          }}},
        {"--headless",
         {nullptr, "no window: step the game as fast as possible and print one JSON line at the end",
          [](Options& o, const std::string&) {
              o.headless = true;
              return std::nullopt;
          }}},
        {"--scene",
         {"NAME", "start at this scene",
          [](Options& o, const std::string& v) -> std::optional<std::string> {
              if (v.empty()) return "empty scene name";
              o.scene = v;
              return std::nullopt;
          }}},
        {"--seed",
         {"N", "seed of the random source",
          [](Options& o, const std::string& v) -> std::optional<std::string> {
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
        {"--data-dir",
         {"DIR", "where records and drawings live",
          [](Options& o, const std::string& v) {
              o.dataDir = v;
              return std::nullopt;
          }}},
        {"--assets",
         {"DIR", "read scenes, prefabs, art and sounds from DIR",
          [](Options& o, const std::string& v) {
              o.assets = v;
              return std::nullopt;
          }}},
        {"--log",
         {"FILE", "also write the log to FILE",
          [](Options& o, const std::string& v) {
              o.logFile = v;
              return std::nullopt;
          }}},
        {"--voice",
         {"FILE", "the voice comes from FILE: a .voice loudness timeline or a .wav/.raw/.f32 recording",
          [](Options& o, const std::string& v) -> std::optional<std::string> {
              if (!IsVoiceFileName(v)) return "expected a .voice, .wav, .raw or .f32 file, got \"" + v + "\"";
              o.voiceFile = v;
              return std::nullopt;
          }}},
        {"--mic",
         {"NAME", "record from this microphone (\"default\": the system's; see --list-mics)",
          [](Options& o, const std::string& v) -> std::optional<std::string> {
              if (v.empty()) return "empty microphone name";
              o.micDevice = v;
              return std::nullopt;
          }}},
        {"--list-mics",
         {nullptr, "print the microphones, one a line, and exit",
          [](Options& o, const std::string&) {
              o.listMics = true;
              return std::nullopt;
          }}},
        {"--realtime",
         {nullptr, "headless: run at the wall clock's pace",
          [](Options& o, const std::string&) {
              o.realtime = true;
              return std::nullopt;
          }}},
        {"--sound",
         {nullptr, "headless: play sound effects on the audio device",
          [](Options& o, const std::string&) {
              o.sound = true;
              return std::nullopt;
          }}},
    };
    return t;
}

}  // namespace

std::string Options::Usage() {
    std::string u = "usage: shouty [options]\n\noptions:\n";
    for (const auto& [name, spec] : Table()) {
        std::string left = "  " + name + (spec.arg ? std::string(" ") + spec.arg : std::string());
        if (left.size() < 22) left.resize(22, ' ');
        u += left + " " + spec.help + "\n";
    }
    return u;
}

std::optional<std::string> Options::Parse(const std::vector<std::string>& args, Options& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        if (auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        auto it = Table().find(name);
        if (it == Table().end()) return "unknown option " + args[i];
        const Spec& spec = it->second;
        if (spec.arg && !inlineValue) {
            if (i + 1 >= args.size()) return name + " needs " + spec.arg;
            value = args[++i];
        } else if (!spec.arg && inlineValue) {
            return name + " takes no value";
        }
        if (auto err = spec.apply(out, value)) return name + ": " + *err;
    }
    if (!out.voiceFile.empty() && !out.micDevice.empty()) return "--voice and --mic can't be used together";
    return std::nullopt;
}

}  // namespace engine
