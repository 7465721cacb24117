#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace testing_support {

// The hint player's component in a hint scene: the one whose type starts with "Tip" and that names a voice.
inline const nlohmann::json* FilmIn(const nlohmann::json& node) {
    if (node.is_object()) {
        if (auto c = node.find("components"); c != node.end() && c->is_array())
            for (const auto& comp : *c)
                if (comp.value("type", "").starts_with("Tip") && comp.contains("voice") &&
                    comp["voice"].is_string())
                    return &comp;
        for (const auto& [key, value] : node.items())
            if (const nlohmann::json* f = FilmIn(value)) return f;
    } else if (node.is_array()) {
        for (const auto& item : node)
            if (const nlohmann::json* f = FilmIn(item)) return f;
    }
    return nullptr;
}

// Hint scene "Tip" + sceneNo under `assets`, as JSON (a discarded value if it can't be read).
inline nlohmann::json HintScene(const std::string& assets, int sceneNo) {
    std::ifstream in(std::filesystem::path(assets) / "scenes" / ("Tip" + std::to_string(sceneNo) + ".json"));
    return nlohmann::json::parse(in, nullptr, false);
}

// The voice the hint's film acts out; empty if it names none.
inline std::string FilmVoice(const std::string& assets, int sceneNo) {
    const nlohmann::json scene = HintScene(assets, sceneNo);
    const nlohmann::json* film = FilmIn(scene);
    return film ? (*film)["voice"].get<std::string>() : std::string();
}

}  // namespace testing_support
