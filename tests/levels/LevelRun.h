#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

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
    // One-time intros already seen: their records, comma-separated, are set before the run (a later play).
    const char* seen = "";
    const char* input = nullptr;  // taps on the level's buttons, an input script ("<seconds> click PATH")
};

inline void PrintTo(const LevelRow& r, std::ostream* os) {
    *os << r.scene << ": " << r.about;
}

struct LevelResult {
    nlohmann::json json;
    std::string raw;
};

// Plays a row headless in a fresh data folder (`extra`: more command-line options); a run that fails to
// start or exit fails the test.
LevelResult PlayLevel(const LevelRow& r, const std::string& extra = "");
// The checks every scripted row gets: its outcome, the end screen's line, and the end screen itself.
void ExpectPlaysAsScripted(const LevelRow& r);
// Silence never wins: 30 s of quiet.
void ExpectSilenceNeverWins(const char* scene);

// The voice the film of hint scene "Tip" + sceneNo acts out (its Tips.voice); empty if it names none.
std::string FilmVoice(int sceneNo);
// On which try in a row that voice wins (its Tips.tries): 1 unless the hint says otherwise.
int FilmTries(int sceneNo);
// The intros a player has seen by the time he gets to that hint (its Tips.seen), comma-separated.
std::string FilmSeen(int sceneNo);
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
