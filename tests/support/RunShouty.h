#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/EngineFixture.h"

namespace testing_support {

struct ProcessResult {
    int status = -1;  // exit status, -1 if it did not exit normally
    std::string out;  // stdout (the game's log goes to stderr)
};

// Runs build/shouty (SHOUTY_BIN) with the given arguments through the shell. A run not given a data folder
// gets one of its own instead of the user's: runs in parallel on one folder would keep each other off it.
inline ProcessResult RunShouty(const std::string& args, const std::string& env = "") {
    const char* bin = std::getenv("SHOUTY_BIN");
    TempDir home;
    const std::string own =
        args.find("--data-dir") == std::string::npos ? "XDG_DATA_HOME=" + home.path() + " " : "";
    std::string cmd = own + env + (env.empty() ? "" : " ") + std::string(bin ? bin : "build/shouty") + " " +
                      args + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    ProcessResult r;
    std::array<char, 4096> buf{};
    while (p && fgets(buf.data(), buf.size(), p)) r.out += buf.data();
    int st = p ? pclose(p) : -1;
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

inline std::string FixtureAssetsDir() {
    return std::string(SHOUTY_FIXTURES) + "/assets";
}

}  // namespace testing_support
