#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// A fresh folder of its own under base/prefix, removed with all it holds when this goes. Its path is empty
// if none could be made.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "shouty-test",
                     const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
        std::error_code ec;
        std::filesystem::create_directories(base / prefix, ec);
        std::string tmpl = (base / prefix / "XXXXXX").string();
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (const char* made = mkdtemp(buf.data())) path_ = made;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace testing_support
