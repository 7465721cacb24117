#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace testing_support {

// The hint player's component of hint scene "Tip" + sceneNo under `assets`: the one whose type starts
// with "Tip" and that names a voice. Null if there is none.
inline nlohmann::json HintFilm(const std::string& assets, int sceneNo) {
    struct Finder {
        static const nlohmann::json* In(const nlohmann::json& node) {
            if (node.is_object()) {
                if (auto c = node.find("components"); c != node.end() && c->is_array())
                    for (const auto& comp : *c)
                        if (comp.value("type", "").starts_with("Tip") && comp.contains("voice") &&
                            comp["voice"].is_string())
                            return &comp;
                for (const auto& [key, value] : node.items())
                    if (const nlohmann::json* f = In(value)) return f;
            } else if (node.is_array()) {
                for (const auto& item : node)
                    if (const nlohmann::json* f = In(item)) return f;
            }
            return nullptr;
        }
    };
    std::ifstream in(std::filesystem::path(assets) / "scenes" / ("Tip" + std::to_string(sceneNo) + ".json"));
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    const nlohmann::json* film = Finder::In(scene);
    return film ? *film : nlohmann::json();
}

// The voice the film acts out; empty if it names none.
inline std::string FilmVoice(const std::string& assets, int sceneNo) {
    const nlohmann::json film = HintFilm(assets, sceneNo);
    return film.is_object() ? film["voice"].get<std::string>() : std::string();
}

}  // namespace testing_support
