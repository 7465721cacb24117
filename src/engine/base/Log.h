#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

// One line per call, verbatim, to stderr and (with --log FILE) to a file, so tests can read the game's own
// lines. A static service: the log has to be reachable from every corner of the game.
class Log {
public:
    static void Write(std::string_view line);

    template <class... Args>
    static void Line(const Args&... args) {
        std::ostringstream os;
        (os << ... << args);
        Write(os.str());
    }

    // Also write to FILE (appending is not wanted: a run's log starts empty). Returns false if it can't open.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
    // Stop writing to stderr (tests that produce thousands of lines).
    static void SetQuiet(bool quiet);

    // A listener sees every line; tests use it. Returns an id for RemoveListener.
    static int AddListener(std::function<void(std::string_view)> fn);
    static void RemoveListener(int id);
};

// Python-like bool text as the game's log lines print it ("True"/"False").
inline const char* BoolText(bool b) {
    return b ? "True" : "False";
}

}  // namespace engine
