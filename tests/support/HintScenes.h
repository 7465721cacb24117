#pragma once

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace testing_support {

// The numbers of the hint scenes the game ships ("Tip" + N), in order.
inline std::vector<int> HintNumbers() {
    std::vector<int> out;
    const std::regex tip(R"(Tip(\d+)\.json)");
    for (const auto& f :
         std::filesystem::directory_iterator(std::filesystem::path(SHOUTY_ASSETS) / "scenes")) {
        std::smatch m;
        const std::string name = f.path().filename().string();
        if (std::regex_match(name, m, tip)) out.push_back(std::stoi(m[1]));
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace testing_support
