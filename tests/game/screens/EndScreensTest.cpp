/*
 * Checks the win and lose screens, which close a level and lead on to the next, a retry, a hint or
 * the chapters. They learn what happened through static values: the count of losses, a line of
 * text, a retry caption and the name of the level's scene. Tests set these, open the screen, and
 * then read its nodes or click its buttons. The advertisement tests also create a video source and
 * let game time pass, as hints, skips and interstitials depend on both.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Image.h"
#include "support/ScreensFixture.h"

namespace {

using game::Chapter;
using game::Globe;
using screens_test::ScreensTest;

class EndScreensTest : public ScreensTest {
protected:
    float IconAlpha(const std::string& path) { return Find(path)->GetComponent<engine::Image>()->color.a; }
};

TEST_F(EndScreensTest, WinCountsTheTriesAndShowsTheLineOnce) {
    // The winning try counts too, so the number shown is the losses plus one: 2 losses read as 3
    // tries.
    const std::pair<int, const char*> cases[] = {{0, "玩了1次"}, {2, "玩了3次"}};
    for (const auto& [losses, shown] : cases) {
        Globe::die_no = losses;
        Globe::strInfo = "原来喊一声就能跳！";
        Open("Win");
        EXPECT_EQ(TextAt("Canvas/playNo/Text"), shown);
        EXPECT_EQ(TextAt("Canvas/str"), "原来喊一声就能跳！");
        // Showing the line uses it up; otherwise the next level's win would repeat it.
        EXPECT_EQ(Globe::strInfo, "");
    }
    Open("Win");
    EXPECT_EQ(TextAt("Canvas/str"), "干得漂亮！") << "no line left: the scene's own text stays";
}

TEST_F(EndScreensTest, NextGoesToTheNextLevelAsAFreshStart) {
    Chapter::currentOpenNo = 1;
    Globe::die_no = 3;
    Open("Win");
    Click("next");
    Step(0.3);
    EXPECT_EQ(Active(), "Level2");
    EXPECT_EQ(Chapter::chapter_info, "1-2");
    EXPECT_EQ(Globe::die_no, 0);
}

// The cases sit on both sides of each limit. The hint comes at 6 losses and the skip at 12, or at
// 4 and 8 for open number 6; demo mode shows both at any count.
TEST_F(EndScreensTest, HintAndSkipShowAfterEnoughLossesInARow) {
    struct Case {
        int openNo, losses;
        bool demo, tips, pass;
    };
    // Open number 6 is scene 70, the level that offers help sooner.
    const Case cases[] = {
        {1, 1, false, false, false}, {1, 5, false, false, false}, {1, 6, false, true, false},
        {1, 11, false, true, false}, {1, 12, false, true, true},  {6, 3, false, false, false},
        {6, 4, false, true, false},  {6, 7, false, true, false},  {6, 8, false, true, true},
        {1, 1, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("open number " + std::to_string(c.openNo) + ", " + std::to_string(c.losses) + " losses" +
                     (c.demo ? ", demo" : ""));
        Chapter::currentOpenNo = c.openNo;
        Globe::die_no = c.losses;
        game::Game::demo = c.demo;
        Open("Lost");
        EXPECT_EQ(Shown("Canvas/bts/tips"), c.tips);
        EXPECT_EQ(Shown("Canvas/bts/pass"), c.pass);
        // Under the retry button: one alone in the middle, two side by side.
        const float tipsX = Find("Canvas/bts/tips")->LocalPosition().x;
        if (c.tips) {
            // With both on show they mirror each other about the middle, so the hint's x is minus
            // the skip's x. Alone, the hint stands at 0.
            const float pairX = c.pass ? -Find("Canvas/bts/pass")->LocalPosition().x : 0;
            EXPECT_FLOAT_EQ(tipsX, pairX);
        }
    }
}

TEST_F(EndScreensTest, TheLoseScreensCloudRainsOnTheLoser) {
    Open("Lost");
    engine::Node* drop = Find("Canvas/cloud/drop0");
    ASSERT_NE(drop, nullptr);
    const float top = drop->LocalPosition().y, cloudY = Find("Canvas/cloud")->LocalPosition().y;
    float lowest = top;
    // The lowest point over 60 frames is kept, because the drop may already be back at the top
    // when the loop ends.
    for (int f = 0; f < 60; ++f) {
        Frames(1);
        lowest = std::min(lowest, drop->LocalPosition().y);
    }
    EXPECT_LT(lowest, top - 80) << "the drops fall";
    Step(2);
    EXPECT_GT(drop->LocalPosition().y, lowest) << "and it keeps raining";
    EXPECT_NE(Find("Canvas/cloud")->LocalPosition().y, cloudY) << "the cloud drifts";
}

TEST_F(EndScreensTest, ALevelsRetryCaptionShowsOnce) {
    Globe::endBtStr = "不服";
    Open("Lost");
    EXPECT_EQ(TextAt("Canvas/bts/redo/Text"), "不服");
    // Cleared once shown, so the second opening falls back to the scene's own caption.
    EXPECT_EQ(Globe::endBtStr, "");
    Open("Lost");
    EXPECT_EQ(TextAt("Canvas/bts/redo/Text"), "再来一次");
}

TEST_F(EndScreensTest, RetryReplaysTheLevelAndBackGoesToTheChapters) {
    // The lose screen does not know by itself which level was lost; retry goes to the scene named
    // here.
    Globe::sceneName = "Level1";
    Globe::strInfo = "扎屁股了！我天真！";
    Open("Lost");
    EXPECT_EQ(TextAt("Canvas/str"), "扎屁股了！我天真！");
    Click("bts/redo");
    Step(0.3);
    EXPECT_EQ(Active(), "Level1");

    Open("Win");
    Click("back");
    Step(0.3);
    EXPECT_EQ(Active(), "Chapter");
}

TEST_F(EndScreensTest, AdIconsAreBrightOnlyWhileAVideoIsReady) {
    Globe::die_no = 12;
    MakeAds(game::AdMode::Never);
    // Two seconds go by first, so the dim icons are not merely a video that needed a moment to get
    // ready.
    Step(2);
    Open("Lost");
    EXPECT_FLOAT_EQ(IconAlpha("bts/tips/ad_icon"), 0.2f);
    EXPECT_FLOAT_EQ(IconAlpha("bts/pass/ad_icon"), 0.2f);
    // No video: the button stays, and a note says why nothing happened.
    Click("bts/tips");
    EXPECT_TRUE(Shown("Canvas/note"));
    Step(0.5);
    EXPECT_EQ(Active(), "Lost");

    // Starts over with a clean game state, so the loss count has to be set again before the second
    // opening.
    screens_test::ResetGame();
    Globe::die_no = 12;
    MakeAds(game::AdMode::Ready);
    Step(1.1);
    Open("Lost");
    EXPECT_FLOAT_EQ(IconAlpha("bts/tips/ad_icon"), 1);
    EXPECT_FLOAT_EQ(IconAlpha("bts/pass/ad_icon"), 1);
}

TEST_F(EndScreensTest, AHintOpensItsSceneOnlyAfterTheWholeVideo) {
    // Six losses are just enough for the hint at open number 1.
    Globe::die_no = 6;
    MakeAds(game::AdMode::Ready);
    Step(1.1);
    Open("Lost");
    Click("bts/tips");
    EXPECT_TRUE(Ads().Showing());
    // The checks at 4.5 and 5.5 seconds lie on either side of the video's end, so the hint must
    // wait for it.
    Step(4.5);
    EXPECT_EQ(Active(), "Lost") << "still watching";
    Step(1);
    EXPECT_EQ(Active(), "Tip1");
}

TEST_F(EndScreensTest, ASkippedVideoGrantsNothing) {
    Globe::die_no = 12;
    MakeAds(game::AdMode::Ready);
    Step(1.1);
    Open("Lost");
    Click("bts/pass");
    Step(1);
    Click("ad_card/card/close");
    // Longer than a whole video takes, so a reward given late in spite of the skipping would show
    // here.
    Step(6);
    EXPECT_EQ(Active(), "Lost");
    EXPECT_EQ(Prefs().GetInt("levelno", 1), 1);
    EXPECT_TRUE(Shown("Canvas/bts/pass")) << "the skip is still offered";
}

TEST_F(EndScreensTest, SkippingALevelUnlocksAndStartsTheNext) {
    Chapter::currentOpenNo = 1;
    Globe::die_no = 12;
    MakeAds(game::AdMode::Ready);
    Step(1.1);
    Open("Lost");
    Click("bts/pass");
    Step(5.5);
    // The skip is stored as progress as well, so level 2 stays open on the chapter screen.
    EXPECT_EQ(Prefs().GetInt("levelno", 1), 2);
    EXPECT_EQ(Active(), "Level2");
    EXPECT_EQ(Globe::die_no, 0);

    // In demo mode the same button needs no video.
    screens_test::ResetGame();
    game::Game::demo = true;
    // One loss is far below the 12 that a normal build asks for, and no video source is made after
    // the reset.
    Globe::die_no = 1;
    Open("Lost");
    Click("bts/pass");
    Step(0.3);
    EXPECT_EQ(Active(), "Level2");
}

// Interstitials: tried on the lose screen, at most every 180 s of game time, never in the first 180 s,
// and not within 180 s of a rewarded video.
class InterstitialTest : public EndScreensTest {
protected:
    void SetUp() override {
        EndScreensTest::SetUp();
        MakeAds(game::AdMode::Ready);
        // Time passes on the win screen, so that opening the lose screen in LossAt is what may
        // bring up an interstitial.
        ASSERT_TRUE(eng->LoadSceneNow("Win"));
    }
    // Opens the lose screen at game time `at` and tells whether it announced an interstitial.
    bool LossAt(double at) {
        // `at` is a time on the game clock and not a wait, so calls must come in rising order;
        // what an earlier call used up is taken off here.
        Step(at - eng->GetClock().Time());
        Open("Lost");
        const bool bar = Shown("Canvas/ad_bar");
        if (bar) {
            // The notice comes about two seconds ahead of the advertisement.
            Step(2.1);
            EXPECT_TRUE(Ads().Showing()) << "the interstitial follows its notice";
            EXPECT_FLOAT_EQ(eng->GetClock().TimeScale(), 0) << "the game waits under the advertisement";
            Step(5);
            EXPECT_FALSE(Ads().Showing());
            Step(1);
            EXPECT_FALSE(Shown("Canvas/ad_bar")) << "the notice goes again";
        }
        // Leaves the lose screen again, so that the next call opens it anew.
        EXPECT_TRUE(eng->LoadSceneNow("Win"));
        return bar;
    }
};

TEST_F(InterstitialTest, NeverInTheFirst180Seconds) {
    EXPECT_FALSE(LossAt(179));
    EXPECT_TRUE(LossAt(181));
}

TEST_F(InterstitialTest, TwoLossesAHundredSecondsApart) {
    EXPECT_TRUE(LossAt(200));
    EXPECT_FALSE(LossAt(300));
    // 181 seconds after the interstitial at 200, yet only 81 after the loss at 300: a loss without
    // an advertisement does not start the wait again.
    EXPECT_TRUE(LossAt(381));
}

TEST_F(InterstitialTest, NotSoonAfterARewardedVideo) {
    Step(200);
    ASSERT_TRUE(game::Ad::ShowRewardedVideo("color-3"));
    Step(6);
    EXPECT_FALSE(LossAt(300));
    // The video began at 200 and was over by 206, so 300 is too soon, while 390 is past 180
    // seconds counted from either end.
    EXPECT_TRUE(LossAt(390));
}

TEST_F(InterstitialTest, NeverInDemoMode) {
    game::Game::demo = true;
    EXPECT_FALSE(LossAt(200));
    EXPECT_FALSE(LossAt(400));
    // Longer than the notice lasts, so an interstitial that came without one would be on screen by
    // now.
    Step(3);
    EXPECT_FALSE(Ads().Showing());
}

}  // namespace
