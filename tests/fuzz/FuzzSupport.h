#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace fuzz {

// A folder of the fuzzer's own under /dev/shm (or the temporary folder) for the files a target feeds the
// game; removed when the process ends normally.
inline const std::string& WorkDir() {
    static const std::string dir = [] {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        std::string tmpl = (base / "shouty-fuzz-XXXXXX").string();
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        const char* made = mkdtemp(buf.data());
        std::string d = made ? made : (base / "shouty-fuzz").string();
        std::filesystem::create_directories(d, ec);
        static struct Cleanup {
            std::string dir;
            ~Cleanup() {
                std::error_code e;
                std::filesystem::remove_all(dir, e);
            }
        } cleanup{d};
        return d;
    }();
    return dir;
}

// The game's log would flood the fuzzer's output.
inline void Quiet() {
    static const bool once = [] {
        engine::Log::SetQuiet(true);
        return true;
    }();
    (void)once;
}

}  // namespace fuzz
