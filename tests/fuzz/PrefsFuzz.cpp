// The prefs file as found in the data folder: any bytes are read or set aside, and what the store then
// writes reads back as the same records.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/io/Prefs.h"

namespace {

std::string Slurp(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

size_t FilesIn(const std::string& dir) {
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) n += e.is_regular_file();
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::string dir = fuzz::WorkDir() + "/prefs";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/prefs.json";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        engine::Prefs p(dir);
        // A damaged file is moved aside, never lost: the folder still holds the bytes somewhere.
        if (!p.Persistent()) __builtin_trap();
        const bool setAside = !std::filesystem::exists(file);
        if (setAside && FilesIn(dir) != 1) __builtin_trap();
        p.SetInt("fuzz.int", 7);
        p.SetFloat("fuzz.float", 0.25f);
        p.SetString("fuzz.text", "大声点");
        const std::string written = Slurp(file);
        // The records read back whole: a second store writes the very same file.
        engine::Prefs q(dir);
        if (q.GetInt("fuzz.int") != 7 || q.GetFloat("fuzz.float") != 0.25f ||
            q.GetString("fuzz.text") != "大声点")
            __builtin_trap();
        q.SetInt("fuzz.more", 1);
        q.DeleteKey("fuzz.more");
        if (Slurp(file) != written) __builtin_trap();
    }
    return 0;
}
