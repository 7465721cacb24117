#include <filesystem>
#include <fstream>
#include <regex>

#include "LevelRun.h"

namespace {

std::vector<int> HintNumbers() {
    std::vector<int> out;
    const std::regex tip(R"(Tip(\d+)\.json)");
    for (const auto& f :
         std::filesystem::directory_iterator(std::filesystem::path(SHOUTY_ASSETS) / "scenes")) {
        std::smatch m;
        const std::string name = f.path().filename().string();
        if (std::regex_match(name, m, tip)) out.push_back(std::stoi(m[1]));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A hint shows a way through its level: the voice its film acts out, played in the level, wins there (on the
// try in a row the hint names).
class HintFilm : public ::testing::TestWithParam<int> {};

TEST_P(HintFilm, ItsVoiceWinsTheLevel) {
    const std::string tip = "Tip" + std::to_string(GetParam());
    const std::string voice = FilmVoice(GetParam());
    ASSERT_FALSE(voice.empty()) << tip << " does not say which voice its film acts out (Tips.voice)";
    const std::string level = "Level" + std::to_string(GetParam());
    const int tries = FilmTries(GetParam());
    const std::string taps = FilmInput(GetParam());
    LevelRow row{"the hint's film",
                 level.c_str(),
                 voice.c_str(),
                 "win",
                 "",
                 1,
                 40.0 * tries,
                 tries,
                 taps.empty() ? nullptr : taps.c_str()};
    LevelResult res = PlayLevel(row);
    ASSERT_FALSE(res.json.is_discarded()) << res.raw;
    EXPECT_EQ(res.json["outcome"], "win") << tip << "'s voice in " << level << ": " << res.raw;
}

INSTANTIATE_TEST_SUITE_P(Hints, HintFilm, ::testing::ValuesIn(HintNumbers()));

}  // namespace
