// The chapters as a player goes through them: from the chapter screen, each level won, then "next".
#include <sstream>

#include "LevelRun.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/VoiceTimeline.h"
#include "engine/core/Random.h"
#include "game/core/Rms.h"
#include "game/screens/Chapter.h"
#include "support/GameFixture.h"

namespace {

struct Stretch {
    const char* about;
    int chapter;          // starts at this chapter's first slot, with every chapter before it done
    int levels;           // how many levels are played through, in play order
    const char* landsOn;  // the scene the last "next" loads
};

void PrintTo(const Stretch& s, std::ostream* os) {
    *os << s.about;
}

// Each level is played by the voice its hint's film acts out, a fresh recording per level, as the
// headless runs of one level do.
class ChapterFlow : public game_test::GameTest, public ::testing::WithParamInterface<Stretch> {
protected:
    void Listen(int sceneNo) {
        std::string err;
        auto voice = engine::VoiceTimeline::Parse(FilmVoice(sceneNo), err);
        ASSERT_TRUE(voice) << "Tip" << sceneNo << ": " << err;
        mic = &eng->AddService(std::make_unique<engine::Microphone>(*eng, std::move(voice)));
    }
    // Steps the level until it is won, at most 90 s, giving the taps its hint lists at their times from the
    // level's start, as a headless run's input script does.
    bool WinWithTaps(int sceneNo) {
        struct Tap {
            double at;
            std::string path;
        };
        std::vector<Tap> taps;
        std::istringstream in(FilmInput(sceneNo));
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            Tap t;
            std::string verb;
            if (words >> t.at >> verb >> t.path && verb == "click") taps.push_back(t);
        }
        const std::string level = Active();
        const double start = Now();
        for (int i = 0; i < 90 * 60 && Active() != "Win"; ++i) {
            for (auto& t : taps)
                if (!t.path.empty() && Now() - start >= t.at && Active() == level) {
                    Click(t.path);
                    t.path.clear();
                }
            Frames(1);
        }
        return Active() == "Win";
    }
    // A level started afresh: its voice, and the seed its headless runs start from, for levels that throw
    // dice.
    void BeginLevel(int sceneNo) {
        engine::Random::Seed(1);
        Listen(sceneNo);
    }
    // Plays `count` levels in play order from open number `first`, whose level the chapter screen has just
    // been asked for: each won by its hint's voice (retried from the lose screen first where it gives in
    // only on a later try), then "next".
    void PlayThrough(int first, int count) {
        int scene = game::Chapter::GetSenceNob(first);
        for (int k = 0; k < count; ++k) {
            const std::string level = "Level" + std::to_string(scene);
            for (int t = 1; t < FilmTries(scene); ++t) {
                ASSERT_TRUE(StepUntil(level, 1)) << "not in " << level << " but " << Active();
                ASSERT_TRUE(StepUntil("Lost", 90)) << level << ": try " << t << " was not lost: " << Active();
                Frames(2);
                Listen(scene);
                Click("Canvas/bts/redo");
            }
            ASSERT_TRUE(StepUntil(level, 1)) << "not in " << level << " but " << Active();
            ASSERT_TRUE(WinWithTaps(scene)) << level << " was not won by its hint's voice: " << Active();
            Frames(2);
            if (k + 1 < count) {
                scene = game::Chapter::GetSenceNob(first + k + 1);
                BeginLevel(scene);
            }
            Click("Canvas/next");
        }
    }
};

TEST_P(ChapterFlow, EveryLevelWonThenNext) {
    const Stretch& s = GetParam();
    const int first = (s.chapter - 1) * game::Chapter::kCols + 1;
    ASSERT_TRUE(Load("Game"));
    game::Rms::Record(game::Rms::LEVELNO_KEY, first);
    Open("Chapter");
    const int scene = game::Chapter::GetSenceNob(first);
    BeginLevel(scene);
    Click("Content/" + std::to_string(s.chapter) + "/items/" + std::to_string(scene));
    PlayThrough(first, s.levels);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(StepUntil(s.landsOn, 1)) << "after the last level: " << Active();
}

const Stretch kStretches[] = {
    {"chapter 1 whole: levels 1 to 4 and 69 to 72, then on to chapter 2", 1, 8, "Level5"},
    {"chapters 1 and 2 from no progress: all sixteen levels (2-8 won on its third try), then on to level 9",
     1, 16, "Level9"},
    {"chapters 3 and 4: levels 9 to 12, 77 to 80, 13 to 16 and 81 to 84, then on to chapter 5", 3, 16,
     "Level17"},
    {"chapters 5 and 6 whole: levels 17 to 20, 85 to 88, 21 to 24 and 89 to 92, then on to chapter 7", 5, 16,
     "Level25"},
    {"chapters 7 and 8 whole: levels 25 to 28, 93 to 96, 29 to 32 and 97 to 100, then on to chapter 9", 7, 16,
     "Level33"},
    {"chapters 9 and 10 whole: levels 33 to 36, 101 to 104, 37 to 40 and 105 to 108, then on to chapter 11",
     9, 16, "Level41"},
    {"chapters 11 and 12 whole: levels 41 to 44, 109 to 112, 45 to 48 and 113 to 116, then on to chapter 13",
     11, 16, "Level49"},
    {"chapters 13 and 14 whole: levels 49 to 52, 117 to 120, 53 to 56 and 121 to 124 (14-8 won on its "
     "second try), then on to chapter 15",
     13, 16, "Level57"},
    {"chapters 15 and 16 whole: levels 57 to 60, 125 to 128 (15-8 won by a minute's wait), 61 to 64 and 133 "
     "to 136 (16-7 won on its second try), then on to chapter 17",
     15, 16, "Level65"},
    {"chapter 17 whole: levels 65 to 68 and 129 to 132 (17-8 won by waiting out the question), then the "
     "ending story",
     17, 8, "EndFlash"},
};

INSTANTIATE_TEST_SUITE_P(Chapters, ChapterFlow, ::testing::ValuesIn(kStretches));

// The whole game as a new player goes through it on a fresh data folder: the intro story, the menu, the
// chapter screen, all 136 levels in play order each won and left by "next", and the ending story after
// the last.
using WholeGame = ChapterFlow;

TEST_F(WholeGame, FromTheIntroThroughEveryLevelToTheEnding) {
    Open("Game");
    ASSERT_TRUE(StepUntil("Flash", 2)) << Active();
    ASSERT_TRUE(StepUntil("MainMenu", 60)) << "the intro story did not hand over: " << Active();
    Step(10);  // the menu's first-visit introduction
    Click("Canvas/Bts/play");
    ASSERT_TRUE(StepUntil("Chapter", 2)) << Active();
    Frames(1);
    BeginLevel(1);
    Click("Content/1/items/1");
    PlayThrough(1, game::Chapter::kRows * game::Chapter::kCols);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(StepUntil("EndFlash", 1)) << "after level 132: " << Active();
    EXPECT_EQ(game::Rms::GetOpenLevelNob(), 137) << "the progress says the last level is won too";
}

}  // namespace
