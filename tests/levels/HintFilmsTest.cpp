#include <filesystem>
#include <fstream>

#include "LevelRun.h"
#include "support/HintScenes.h"

namespace {

// A hint shows a way through its level: the voice its film acts out, played in the level, wins there (on the
// try in a row the hint names).
class HintFilm : public ::testing::TestWithParam<int> {};

TEST_P(HintFilm, ItsVoiceWinsTheLevel) {
    const std::string tip = "Tip" + std::to_string(GetParam());
    const std::string voice = FilmVoice(GetParam());
    ASSERT_FALSE(voice.empty()) << tip << " does not say which voice its film acts out (Tips.voice)";
    const std::string level = "Level" + std::to_string(GetParam());
    const int tries = FilmTries(GetParam());
    const std::string seen = FilmSeen(GetParam());
    const std::string taps = FilmInput(GetParam());
    LevelRow row{"the hint's film",
                 level.c_str(),
                 voice.c_str(),
                 "win",
                 "",
                 1,
                 40.0 * tries,
                 tries,
                 seen.c_str(),
                 taps.empty() ? nullptr : taps.c_str()};
    // 5-7 is won only after a minute's hold.
    row.maxTime = std::max(row.maxTime, 90.0);
    LevelResult res = PlayLevel(row);
    ASSERT_FALSE(res.json.is_discarded()) << res.raw;
    EXPECT_EQ(res.json["outcome"], "win") << tip << "'s voice in " << level << ": " << res.raw;
}

INSTANTIATE_TEST_SUITE_P(Hints, HintFilm, ::testing::ValuesIn(testing_support::HintNumbers()));

}  // namespace
