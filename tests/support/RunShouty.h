#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace testing_support {

struct ProcessResult {
    int status = -1;  // exit status, -1 if it did not exit normally
    std::string out;  // stdout
    std::string err;  // stderr: the game's log and its messages
};

// Runs build/shouty (SHOUTY_BIN) with the given arguments (shell words) through the shell, after the
// environment prefix `env` ("SDL_AUDIODRIVER=disk ..."). A run given no data folder gets one of its own
// instead of the user's: runs in parallel on one folder would keep each other off it.
inline ProcessResult RunShouty(const std::string& args, const std::string& env = "") {
    TempDir dir;
    const std::string errFile = dir.path() + "/stderr";
    const char* bin = std::getenv("SHOUTY_BIN");
    const std::string own =
        args.find("--data-dir") == std::string::npos ? "XDG_DATA_HOME='" + dir.path() + "' " : "";
    const std::string cmd = own + env + (env.empty() ? "" : " ") + "'" +
                            std::string(bin ? bin : "build/shouty") + "' " + args + " 2>'" + errFile + "'";
    FILE* p = popen(cmd.c_str(), "r");
    ProcessResult r;
    std::array<char, 4096> buf{};
    size_t n;
    while (p && (n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    int st = p ? pclose(p) : -1;
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    r.err = ss.str();
    return r;
}

inline std::string FixtureAssetsDir() {
    return std::string(SHOUTY_FIXTURES) + "/assets";
}

}  // namespace testing_support
