#include "LevelRun.h"

#include <filesystem>

namespace {

// The hint player's component in a hint scene: the one whose type starts with "Tip" and that names a voice.
const nlohmann::json* FilmIn(const nlohmann::json& node) {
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

nlohmann::json HintScene(int sceneNo) {
    std::ifstream in(std::filesystem::path(SHOUTY_ASSETS) / "scenes" /
                     ("Tip" + std::to_string(sceneNo) + ".json"));
    return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace

std::string FilmVoice(int sceneNo) {
    const nlohmann::json scene = HintScene(sceneNo);
    const nlohmann::json* film = FilmIn(scene);
    return film ? (*film)["voice"].get<std::string>() : std::string();
}

int FilmTries(int sceneNo) {
    const nlohmann::json scene = HintScene(sceneNo);
    const nlohmann::json* film = FilmIn(scene);
    return film ? film->value("tries", 1) : 1;
}

std::string FilmInput(int sceneNo) {
    const nlohmann::json scene = HintScene(sceneNo);
    const nlohmann::json* film = FilmIn(scene);
    return film ? film->value("input", std::string()) : std::string();
}

TEST_P(SilenceNeverWins, In30Seconds) {
    ExpectSilenceNeverWins(GetParam().c_str());
}
