#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace testing_support {

// The voice a hint's film acts out: the "voice" field of the Tip component in scenes/Tip<sceneNo>.json
// under `assets`; empty if it names none.
inline std::string FilmVoice(const std::string& assets, int sceneNo) {
    struct Finder {
        static std::string In(const nlohmann::json& node) {
            if (node.is_object()) {
                if (auto c = node.find("components"); c != node.end() && c->is_array())
                    for (const auto& comp : *c)
                        if (comp.value("type", "").starts_with("Tip") && comp.contains("voice") &&
                            comp["voice"].is_string())
                            return comp["voice"].get<std::string>();
                for (const auto& [key, value] : node.items())
                    if (std::string v = In(value); !v.empty()) return v;
            } else if (node.is_array()) {
                for (const auto& item : node)
                    if (std::string v = In(item); !v.empty()) return v;
            }
            return {};
        }
    };
    std::ifstream in(std::filesystem::path(assets) / "scenes" / ("Tip" + std::to_string(sceneNo) + ".json"));
    return Finder::In(nlohmann::json::parse(in, nullptr, false));
}

}  // namespace testing_support
