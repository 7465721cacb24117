#include "LevelRun.h"

#include <filesystem>

namespace {

// The hint player's component in a hint scene's data.
const nlohmann::json* TipsIn(const nlohmann::json& node) {
    if (node.is_object()) {
        if (auto c = node.find("components"); c != node.end() && c->is_array())
            for (const auto& comp : *c)
                if (comp.value("type", "").starts_with("Tip") && comp.contains("voice")) return &comp;
        for (const auto& [key, value] : node.items())
            if (const nlohmann::json* t = TipsIn(value)) return t;
    } else if (node.is_array()) {
        for (const auto& item : node)
            if (const nlohmann::json* t = TipsIn(item)) return t;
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
    const nlohmann::json* tips = TipsIn(scene);
    return tips && (*tips)["voice"].is_string() ? (*tips)["voice"].get<std::string>() : "";
}

std::string FilmSeen(int sceneNo) {
    const nlohmann::json scene = HintScene(sceneNo);
    const nlohmann::json* tips = TipsIn(scene);
    std::string out;
    if (tips && tips->contains("seen") && (*tips)["seen"].is_array())
        for (const auto& key : (*tips)["seen"])
            if (key.is_string()) out += (out.empty() ? "" : ",") + key.get<std::string>();
    return out;
}

TEST_P(SilenceNeverWins, In30Seconds) {
    ExpectSilenceNeverWins(GetParam().c_str());
}
