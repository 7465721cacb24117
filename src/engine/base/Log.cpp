/*
 * Sends each line to stderr, then to the open log file, then to the listeners. The methods share
 * one state that is built on first use, so a line can be logged before main has begun.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    std::FILE* file = nullptr;
    bool quiet = false;
    int nextId = 1;
    std::map<int, std::function<void(std::string_view)>> listeners;
};

LogState& State() {
    static LogState s;
    return s;
}

}  // namespace

void Log::Write(std::string_view line) {
    LogState& s = State();
    if (!s.quiet) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (s.file) {
        std::fwrite(line.data(), 1, line.size(), s.file);
        std::fputc('\n', s.file);
        // Flushing each line keeps the file complete up to the last one, even if the program ends
        // abruptly straight after.
        std::fflush(s.file);
    }
    for (auto& [id, fn] : s.listeners) fn(line);
}

bool Log::OpenFile(const std::string& path) {
    // Closing first lets a run switch files without leaking the old handle.
    CloseFile();
    State().file = std::fopen(path.c_str(), "w");
    return State().file != nullptr;
}

void Log::CloseFile() {
    if (State().file) std::fclose(State().file);
    State().file = nullptr;
}

void Log::SetQuiet(bool quiet) {
    State().quiet = quiet;
}

int Log::AddListener(std::function<void(std::string_view)> fn) {
    // Ids count up and are not reused, so a stale id removes nobody else's listener.
    int id = State().nextId++;
    State().listeners[id] = std::move(fn);
    return id;
}

void Log::RemoveListener(int id) {
    State().listeners.erase(id);
}

}  // namespace engine
