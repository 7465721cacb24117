// Scenario runs of the screens around the levels: the real game, headless, clicked through by an input
// script and played by a voice timeline.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/RunShouty.h"

namespace {

using testing_support::RunShouty;
using testing_support::TempDir;

// Level 1: walk, jump the thorn pit, reach the flag (4.3 s); or just walk, into the thorns (9.2 s).
constexpr const char* kWinLevel1 = "0.5 3\n2.0 12\n2.3 3\n6 0\n";
constexpr const char* kLoseLevel1 = "0.5 3\n";

// What one run of the game left behind. `status` stays -1 until Play fills it in; `out` is null
// JSON if the run printed nothing and a discarded value if the text didn't parse.
struct GameRun {
    int status = -1;
    nlohmann::json out;
    std::vector<std::string> log;

    // Needs `out` to be an object: value() throws on null or discarded JSON, so a run without a
    // report ends the test with an exception, not with an empty list.
    std::vector<std::string> Scenes() const { return out.value("scenes", std::vector<std::string>{}); }
    // Counts lines, not occurrences. The match is by substring, so "die_no=1" would also count
    // die_no=10 to 15; needles carry on past the number where that matters.
    int Count(const std::string& needle) const {
        int n = 0;
        for (const auto& l : log) n += l.find(needle) != std::string::npos;
        return n;
    }
    // Index of the first line holding needle at or after `from`, or -1.
    int Find(const std::string& needle, int from = 0) const {
        // `from` must not be negative, as the index is cast to size_t; one past the end simply
        // gives -1.
        for (int i = from; i < static_cast<int>(log.size()); ++i)
            if (log[static_cast<size_t>(i)].find(needle) != std::string::npos) return i;
        return -1;
    }
};

// gtest builds a new fixture for each test, so both folders start empty there. Runs within one
// test share `data`, and so the progress the game saved in it.
class ScreensFlow : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = files.path() + "/" + name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a run reads it.
        std::ofstream(path) << text;
        return path;
    }
    GameRun Play(const std::string& args) {
        const std::string logFile = files.path() + "/run.log";
        auto r = RunShouty("--headless --data-dir " + data.path() + " --log " + logFile + " " + args);
        GameRun run;
        run.status = r.status;
        if (!r.out.empty()) run.out = nlohmann::json::parse(r.out, nullptr, false);
        std::ifstream in(logFile);
        for (std::string line; std::getline(in, line);) run.log.push_back(line);
        return run;
    }
    int Record(const std::string& key) {
        std::ifstream in(data.path() + "/prefs.json");
        auto j = nlohmann::json::parse(in, nullptr, false);
        // A missing file, bad JSON or an unknown key all give -999. If "ints" itself is absent,
        // operator[] adds it as null, and contains() on null is false.
        return j.is_object() && j["ints"].contains(key) ? j["ints"][key].get<int>() : -999;
    }
    // Clicks "redo" on each lose screen, `period` seconds apart from `first` on.
    static std::string Retries(double first, double period, int count) {
        std::ostringstream s;
        // Retries(12, 11, 11) clicks at 12, 23, ... 122 s.
        for (int k = 0; k < count; ++k) s << first + period * k << " click bts/redo\n";
        return s.str();
    }
    TempDir data, files;
};

TEST_F(ScreensFlow, TheWholeLoopOnAFreshStartAndASecondStart) {
    // Each click waits for what comes before it: the intros take about 37 + 8.5 = 45.5 s, so play
    // is clicked at 46; level 1, chosen at 47, is won near 51.3, so next at 54 finds the Win
    // screen.
    const std::string input =
        Write("loop.input",
              "46 click Bts/play\n"  // the intro story ends near 37 s, the menu's at 8.5 s
              "47 click Content/1/items/1\n"
              "54 click next\n");
    GameRun first =
        Play("--input " + input + " --voice " + Write("win.voice", kWinLevel1) + " --max-time 56");
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(first.Scenes(),
              (std::vector<std::string>{"Game", "Flash", "MainMenu", "Chapter", "Level1", "Win", "Level2"}));
    EXPECT_EQ(first.Count("main menu intro"), 1);
    EXPECT_EQ(first.Count("first start microphone =voice timeline"), 1);
    EXPECT_EQ(first.Count("win: 玩了1次"), 1);
    EXPECT_EQ(first.Count("end line: 原来喊一声就能跳！"), 1);
    EXPECT_EQ(Record("mainMenu"), 1);
    EXPECT_EQ(Record("levelno"), 2);

    // Same data folder, so the records of the first run are there: no Flash, no intro, no
    // first-start microphone line.
    GameRun second = Play("--max-time 12");
    EXPECT_EQ(second.Scenes(), (std::vector<std::string>{"Game", "MainMenu"}));
    EXPECT_EQ(second.Count("main menu intro"), 0);
    EXPECT_EQ(second.Count("first start microphone"), 0);
}

// A loss takes about 9.2 s. Level 1 is chosen at 1 s and lost near 10.2, retried at 12, and so on;
// the eleventh retry at 122 is lost near 131.2, ahead of the hint click at 133. Back at 134, the
// thirteenth loss falls near 143.2, ahead of the skip at 145.
TEST_F(ScreensFlow, LosingOverAndOverEarnsAHintAndASkip) {
    // Twelve losses of level 1 in a row, retried 11 s apart; the hint after a whole video; back to the level;
    // one loss more, and the skip after another video.
    const std::string input = Write("lose.input", "1 click Content/1/items/1\n" + Retries(12, 11, 11) +
                                                      "133 click bts/tips\n"
                                                      "134 click bts/back\n"
                                                      "145 click bts/pass\n");
    GameRun run = Play("--scene Chapter --input " + input + " --voice " + Write("lose.voice", kLoseLevel1) +
                       " --max-time 150");
    ASSERT_EQ(run.status, 0);
    std::vector<std::string> scenes{"Chapter"};
    // The first pair comes from the chapter's click, the other eleven from the retries.
    for (int k = 0; k < 12; ++k) scenes.insert(scenes.end(), {"Level1", "Lost"});
    scenes.insert(scenes.end(), {"Tip1", "Level1", "Lost", "Level2"});
    EXPECT_EQ(run.Scenes(), scenes);

    // The count of losses runs on through the hint scene: the thirteenth loss still offers both,
    // the hint from the sixth on and the skip from the twelfth.
    for (int n = 1; n <= 13; ++n) {
        const std::string want = "lost: die_no=" + std::to_string(n) +
                                 " tips=" + (n >= 6 ? "True" : "False") +
                                 " pass=" + (n >= 12 ? "True" : "False");
        EXPECT_EQ(run.Count(want), 1) << want;
    }
    EXPECT_EQ(run.Count("end line: 扎屁股了！我天真！"), 13) << "each lose screen shows the level's line";
    // The rewards come after their videos, in order.
    const int tipsAd = run.Find("ad: rewardedVideo finished");
    ASSERT_GE(tipsAd, 0);
    EXPECT_GT(run.Find("reward do-----tips", tipsAd), tipsAd);
    // Both videos log the same line, so the search starts after the first one.
    const int passAd = run.Find("ad: rewardedVideo finished", tipsAd + 1);
    ASSERT_GT(passAd, tipsAd);
    EXPECT_GT(run.Find("reward do-----pass", passAd), passAd);
    // Skipping level 1 records the same progress as winning it.
    EXPECT_EQ(Record("levelno"), 2);
    EXPECT_EQ(run.Count("show inster_ad"), 0) << "never within 180 s of choosing the level";
}

// The first loss, near 10.2 s, already offers both hint and skip, and the click at 12 opens Tip1
// with no advertisement shown.
TEST_F(ScreensFlow, InDemoModeHelpComesAtOnce) {
    const std::string input = Write("demo.input", "1 click Content/1/items/1\n12 click bts/tips\n");
    GameRun run = Play("--demo --scene Chapter --input " + input + " --voice " +
                       Write("lose.voice", kLoseLevel1) + " --max-time 13");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"Chapter", "Level1", "Lost", "Tip1"}));
    EXPECT_EQ(run.Count("lost: die_no=1 tips=True pass=True"), 1);
    EXPECT_EQ(run.Count("ad: shows"), 0);
}

// The level is chosen at 1 s, so the limit passes at 181. Loss n (from 2 on) falls near 14.6 + 14
// * (n - 2) + 9.2: the 13th at 177.8, the 14th at 191.8. The 15th, at 205.8, is only 14 s after
// that advertisement, so it must show none.
TEST_F(ScreensFlow, InterstitialsAreAtLeast180SecondsApart) {
    // A loss every 14 s: the 14th lose screen is the first past 180 s after the level was chosen.
    const std::string input = Write("inster.input", "1 click Content/1/items/1\n" + Retries(14.6, 14, 14));
    GameRun run = Play("--scene Chapter --input " + input + " --voice " + Write("lose.voice", kLoseLevel1) +
                       " --max-time 214");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.Count("lost: die_no=15"), 1) << "the run covers fifteen losses";
    EXPECT_EQ(run.Count("show inster_ad"), 1);
    const int at = run.Find("show inster_ad");
    EXPECT_GT(at, run.Find("lost: die_no=14"));
    EXPECT_EQ(run.Find("lost: die_no=15", at) > at, true);
    EXPECT_EQ(run.Count("ad: video finished"), 1);
}

TEST_F(ScreensFlow, TheLevelsHintButtonByAdvertisementMode) {
    const std::string input = Write("hint.input", "2 click tips_bt1\n");
    struct Case {
        const char* mode;
        std::vector<std::string> scenes;
        const char* heard;
    };
    // Only a video watched to its end earns the hint; skipped, unavailable or failed, it leaves
    // the player in the level.
    const Case cases[] = {
        {"ready", {"Level1", "Tip1"}, "ad: rewardedVideo finished"},
        {"skip", {"Level1"}, "ad: rewardedVideo skipped"},
        {"never", {"Level1"}, "ad ready=False"},
        {"fail", {"Level1"}, "ad: rewardedVideo failed to play"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        GameRun run =
            Play(std::string("--scene Level1 --ads ") + c.mode + " --input " + input + " --max-time 4");
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(run.Scenes(), c.scenes);
        EXPECT_GE(run.Count(c.heard), 1);
        // A case that expects a second scene is the one that expects the reward.
        EXPECT_EQ(run.Count("reward do-----tips"), c.scenes.size() > 1 ? 1 : 0);
    }
}

TEST_F(ScreensFlow, GameOptionsAreCheckedAndListed) {
    // Run without Play, as no scene, log or data folder is needed: an unknown mode must end with
    // status 2.
    EXPECT_EQ(RunShouty("--headless --ads sometimes").status, 2);
    auto help = RunShouty("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--ads MODE"), std::string::npos);
    EXPECT_NE(help.out.find("--demo"), std::string::npos);
}

}  // namespace
