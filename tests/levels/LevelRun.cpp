#include "LevelRun.h"

#include <filesystem>

namespace {

std::string VoiceIn(const nlohmann::json& node) {
    if (node.is_object()) {
        if (auto c = node.find("components"); c != node.end() && c->is_array())
            for (const auto& comp : *c)
                if (comp.value("type", "").starts_with("Tip") && comp.contains("voice") &&
                    comp["voice"].is_string())
                    return comp["voice"].get<std::string>();
        for (const auto& [key, value] : node.items())
            if (std::string v = VoiceIn(value); !v.empty()) return v;
    } else if (node.is_array()) {
        for (const auto& item : node)
            if (std::string v = VoiceIn(item); !v.empty()) return v;
    }
    return {};
}

}  // namespace

std::string FilmVoice(int sceneNo) {
    std::ifstream in(std::filesystem::path(SHOUTY_ASSETS) / "scenes" /
                     ("Tip" + std::to_string(sceneNo) + ".json"));
    return VoiceIn(nlohmann::json::parse(in, nullptr, false));
}

TEST_P(SilenceNeverWins, In30Seconds) {
    ExpectSilenceNeverWins(GetParam().c_str());
}
