/*
 * Plays a level by running the game headless on a scripted voice in a temporary directory and
 * parsing the JSON it prints. The table checks compare that result with the row, or only ask that
 * silence does not win. The film readers take voice, tries, keys and taps out of a hint scene,
 * from which a test can build a row for the same run.
 */
#include "LevelRun.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/Prefs.h"
#include "support/RunShouty.h"

namespace {

// The hint player's component in a hint scene: the one whose type starts with "Tip" and that names a voice.
const nlohmann::json* FilmIn(const nlohmann::json& node) {
    // Depth first: a node's own components come before its children, and the first match wins. The
    // pointer leads into the caller's JSON, so that must outlive it.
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
    // Without exceptions, an absent or broken file gives a discarded value, neither object nor
    // array: FilmIn then finds nothing and the readers fall back to their defaults.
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

std::string FilmSeen(int sceneNo) {
    const nlohmann::json scene = HintScene(sceneNo);
    const nlohmann::json* film = FilmIn(scene);
    std::string out;
    // Joined with commas because PlayLevel splits on them: two keys a and b become "a,b".
    if (film && film->contains("seen") && (*film)["seen"].is_array())
        for (const auto& key : (*film)["seen"])
            if (key.is_string()) out += (out.empty() ? "" : ",") + key.get<std::string>();
    return out;
}

std::string FilmInput(int sceneNo) {
    const nlohmann::json scene = HintScene(sceneNo);
    const nlohmann::json* film = FilmIn(scene);
    return film ? film->value("input", std::string()) : std::string();
}

TEST_P(SilenceNeverWins, In30Seconds) {
    ExpectSilenceNeverWins(GetParam().c_str());
}

LevelResult PlayLevel(const LevelRow& r, const std::string& extra) {
    testing_support::TempDir dir;
    const std::string voice = dir.path() + "/run.voice";
    // The unnamed stream closes at the end of the statement, so the voice is on disk before the
    // game starts.
    std::ofstream(voice) << r.voice;
    // Keys go into the data directory the run is given, so flash_117 makes Level117 a later start;
    // an empty string leaves a first start.
    if (*r.seen) {
        engine::Prefs prefs(dir.path() + "/data");
        std::stringstream keys(r.seen);
        for (std::string key; std::getline(keys, key, ',');) prefs.SetInt(key, 1);
    }
    std::string taps;
    if (r.input) {
        std::ofstream(dir.path() + "/run.input") << r.input;
        taps = " --input " + dir.path() + "/run.input";
    }
    auto res = testing_support::RunShouty("--headless --scene " + std::string(r.scene) + " --voice " + voice +
                                          " --seed " + std::to_string(r.seed) + " --max-time " +
                                          std::to_string(r.maxTime) + " --tries " + std::to_string(r.tries) +
                                          " --data-dir " + dir.path() + "/data" + taps + " " + extra);
    LevelResult out{nlohmann::json::parse(res.out, nullptr, false), res.out};
    // EXPECT, since ASSERT cannot be used in a function that returns a value; callers check for
    // discarded JSON themselves.
    EXPECT_EQ(res.status, 0) << res.out;
    return out;
}

// The checks every scripted row gets: its outcome, the end screen's line, and the end screen itself.
void ExpectPlaysAsScripted(const LevelRow& r) {
    LevelResult res = PlayLevel(r);
    ASSERT_FALSE(res.json.is_discarded()) << res.raw;
    EXPECT_EQ(res.json["outcome"], r.outcome) << res.raw;
    EXPECT_EQ(res.json["line"], r.line) << res.raw;
    EXPECT_EQ(res.json["scenes"].back(), std::string(r.outcome) == "win" ? "Win" : "Lost") << res.raw;
}

// Silence never wins: 30 s of quiet.
void ExpectSilenceNeverWins(const char* scene) {
    // The "none" is not compared: losing passes as well as running out of time.
    LevelRow quiet{"silence", scene, "0 0\n", "none", "", 1, 30};
    LevelResult res = PlayLevel(quiet);
    ASSERT_FALSE(res.json.is_discarded()) << res.raw;
    EXPECT_NE(res.json["outcome"], "win") << res.raw;
}
