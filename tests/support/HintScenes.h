#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The numbers N of the scenes the game ships named prefix + N ("Tip", "Level"), in order.
inline std::vector<int> SceneNumbers(std::string_view prefix) {
    std::vector<int> out;
    for (const auto& f :
         std::filesystem::directory_iterator(std::filesystem::path(SHOUTY_ASSETS) / "scenes")) {
        if (f.path().extension() != ".json") continue;
        const std::string stem = f.path().stem().string();
        if (!stem.starts_with(prefix) || stem.size() == prefix.size()) continue;
        const std::string_view digits = std::string_view(stem).substr(prefix.size());
        if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
            continue;
        out.push_back(std::stoi(std::string(digits)));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The numbers of the hint scenes the game ships ("Tip" + N), in order.
inline std::vector<int> HintNumbers() {
    return SceneNumbers("Tip");
}

}  // namespace testing_support
