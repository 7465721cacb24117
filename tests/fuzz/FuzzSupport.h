#pragma once

#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "support/TempDir.h"

namespace fuzz {

// A folder of the fuzzer's own under /dev/shm (or the temporary folder) for the files a target feeds the
// game; removed when the process ends normally.
inline const std::string& WorkDir() {
    std::error_code ec;
    static const testing_support::TempDir dir("shouty-fuzz", std::filesystem::is_directory("/dev/shm", ec)
                                                                 ? std::filesystem::path("/dev/shm")
                                                                 : std::filesystem::temp_directory_path());
    return dir.path();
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
