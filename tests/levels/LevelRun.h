#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/RunShouty.h"

// One scripted play of a level: the real game, headless, with a voice timeline.
struct LevelRow {
    const char* about;  // the level's idea and this row's way through it
    const char* scene;
    const char* voice;  // a .voice timeline: "<seconds> <loudness>" lines
    const char* outcome;
    const char* line;
    int seed = 1;
    double maxTime = 40;
    int tries = 1;  // tries in a row, the voice played in each; the row's outcome is the last one's
    const char* input = nullptr;  // taps on the level's buttons, an input script ("<seconds> click PATH")
};

inline void PrintTo(const LevelRow& r, std::ostream* os) {
    *os << r.scene << ": " << r.about;
}

struct LevelResult {
    nlohmann::json json;
    std::string raw;
};

inline LevelResult PlayLevel(const LevelRow& r, const std::string& extra = "") {
    testing_support::TempDir dir;
    const std::string voice = dir.path() + "/run.voice";
    std::ofstream(voice) << r.voice;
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
    EXPECT_EQ(res.status, 0) << res.out;
    return out;
}

// The checks every scripted row gets: its outcome, the end screen's line, and the end screen itself.
inline void ExpectPlaysAsScripted(const LevelRow& r) {
    LevelResult res = PlayLevel(r);
    ASSERT_FALSE(res.json.is_discarded()) << res.raw;
    EXPECT_EQ(res.json["outcome"], r.outcome) << res.raw;
    EXPECT_EQ(res.json["line"], r.line) << res.raw;
    EXPECT_EQ(res.json["scenes"].back(), std::string(r.outcome) == "win" ? "Win" : "Lost") << res.raw;
}

// Silence never wins: 30 s of quiet.
inline void ExpectSilenceNeverWins(const char* scene) {
    LevelRow quiet{"silence", scene, "0 0\n", "none", "", 1, 30};
    LevelResult res = PlayLevel(quiet);
    ASSERT_FALSE(res.json.is_discarded()) << res.raw;
    EXPECT_NE(res.json["outcome"], "win") << res.raw;
}

// The voice the film of hint scene "Tip" + sceneNo acts out (its Tips.voice); empty if it names none.
std::string FilmVoice(int sceneNo);
// On which try in a row that voice wins (its Tips.tries): 1 unless the hint says otherwise.
int FilmTries(int sceneNo);
// The taps that go with that voice (its Tips.input); empty for a level the voice alone wins.
std::string FilmInput(int sceneNo);

// The levels a table plays, each once, in the table's order.
template <size_t N>
std::vector<std::string> LevelsOf(const LevelRow (&rows)[N]) {
    std::vector<std::string> out;
    for (const LevelRow& r : rows)
        if (std::find(out.begin(), out.end(), r.scene) == out.end()) out.emplace_back(r.scene);
    return out;
}

// Silence never wins (TEST_P in LevelRun.cpp); a table instantiates it for its levels.
class SilenceNeverWins : public ::testing::TestWithParam<std::string> {};

// A family of levels' table: every row plays as scripted. SHOUTY_LEVEL_TABLE also checks that no level of
// the table wins in silence; a family where waiting is the solution uses SHOUTY_LEVEL_ROWS.
#define SHOUTY_LEVEL_ROWS(Family, rows)                          \
    class Family : public ::testing::TestWithParam<LevelRow> {}; \
    TEST_P(Family, PlaysAsScripted) {                            \
        ExpectPlaysAsScripted(GetParam());                       \
    }                                                            \
    INSTANTIATE_TEST_SUITE_P(Rows, Family, ::testing::ValuesIn(rows))
#define SHOUTY_LEVEL_TABLE(Family, rows) \
    SHOUTY_LEVEL_ROWS(Family, rows);     \
    INSTANTIATE_TEST_SUITE_P(Family, SilenceNeverWins, ::testing::ValuesIn(LevelsOf(rows)))
