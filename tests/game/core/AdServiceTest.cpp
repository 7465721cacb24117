/*
 * Puts the local ad service through its modes and watches it from three sides: what its listener
 * hears, whether the card is up, and what the game clock does. A test makes a service over a
 * loaded scene, steps past its loading time and only then shows an ad, because a show before that
 * fails. Steps then run the card to its five-second end or past an early close. The second fixture
 * goes through the game's own ad client instead and checks what a watched or skipped video does to
 * the stored unlock string and the badge.
 */
#include <gtest/gtest.h>

#include "engine/ui/HitTester.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Rms.h"
#include "support/ScreensFixture.h"

namespace {

using game::AdMode;
using game::LocalAdService;
using game::ShowResult;
using screens_test::ScreensTest;

// Finishes are kept in order with the name given to Show, so a test can tell a show reported once
// from one reported twice.
struct Recorder : game::AdListener {
    std::vector<std::pair<std::string, ShowResult>> finished;
    int started = 0, errors = 0, ready = 0;
    void OnReady(const std::string&) override { ++ready; }
    void OnError(const std::string&) override { ++errors; }
    void OnStart(const std::string&) override { ++started; }
    void OnFinish(const std::string& p, ShowResult r) override { finished.emplace_back(p, r); }
};

class AdServiceTest : public ScreensTest {
protected:
    // A failed load returns from Make alone, not from the test that called it. In a loop the new
    // service is built before the assignment destroys the old one.
    void Make(AdMode mode) {
        ASSERT_TRUE(eng->LoadSceneNow("Win"));
        service = std::make_unique<LocalAdService>(mode);
        service->Initialize("3561287", false);
        service->SetListener(&heard);
    }
    void TearDown() override {
        // The service goes first, while the fixture it runs on is still whole.
        service.reset();
        ScreensTest::TearDown();
    }
    bool CardUp() { return Find("ad_card") != nullptr; }

    Recorder heard;
    std::unique_ptr<LocalAdService> service;
};

// Fail still becomes ready: its failure comes at the show, not at the load.
TEST_F(AdServiceTest, ReadyAfterAShortLoadUnlessItNeverIs) {
    const std::pair<AdMode, bool> cases[] = {
        {AdMode::Ready, true}, {AdMode::Skip, true}, {AdMode::Fail, true}, {AdMode::Never, false}};
    for (const auto& [mode, readies] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        Make(mode);
        EXPECT_FALSE(service->IsReady("rewardedVideo")) << "still loading";
        Step(LocalAdService::kLoadSeconds + 0.1);
        EXPECT_EQ(service->IsReady("rewardedVideo"), readies);
        EXPECT_EQ(service->IsReady("video"), readies);
    }
}

// The pace put back is the one found at the show, here 0, not a plain 1. The card still ends on
// time, so its count doesn't run on the scaled clock.
TEST_F(AdServiceTest, AStoppedGameStaysStoppedAfterwards) {
    Make(AdMode::Ready);
    Step(1.1);
    eng->GetClock().SetTimeScale(0);
    service->Show("video");
    Step(5.2);
    ASSERT_EQ(heard.finished.size(), 1u);
    EXPECT_FLOAT_EQ(eng->GetClock().TimeScale(), 0);
}

TEST_F(AdServiceTest, WatchedToTheEndItReportsFinishedAndTheGameWaitsMeanwhile) {
    Make(AdMode::Ready);
    Step(1.1);
    eng->GetClock().SetTimeScale(0.5f);  // a slowed level
    service->Show("rewardedVideo");
    EXPECT_EQ(heard.started, 1);
    ASSERT_TRUE(CardUp());
    EXPECT_EQ(TextAt("ad_card/card/title"), "广告");
    EXPECT_EQ(TextAt("ad_card/card/count/Text"), "5");
    EXPECT_FALSE(service->IsReady("rewardedVideo")) << "one at a time";
    const double before = eng->GetClock().Time();
    Step(2.5);
    // Half of the five seconds is gone; the 2.5 left are shown as 3.
    EXPECT_EQ(TextAt("ad_card/card/count/Text"), "3");
    EXPECT_FLOAT_EQ(eng->GetClock().TimeScale(), 0);
    EXPECT_DOUBLE_EQ(eng->GetClock().Time(), before) << "the game stands still under the card";
    EXPECT_TRUE(heard.finished.empty());
    // 2.5 + 2.6 is 5.1 seconds, just past the end of the count.
    Step(2.6);
    ASSERT_EQ(heard.finished.size(), 1u);
    EXPECT_EQ(heard.finished[0], std::make_pair(std::string("rewardedVideo"), ShowResult::Finished));
    EXPECT_FLOAT_EQ(eng->GetClock().TimeScale(), 0.5f) << "the level's own pace comes back";
    Frames(1);
    EXPECT_FALSE(CardUp());
    EXPECT_FALSE(service->IsReady("rewardedVideo")) << "the next one is loading";
    Step(1.1);
    EXPECT_TRUE(service->IsReady("rewardedVideo"));
}

// Ready is closed by a click at 0.5 s, while Skip closes by itself within the 1.5 s.
TEST_F(AdServiceTest, ClosingEarlyReportsSkipped) {
    const std::pair<AdMode, bool> cases[] = {{AdMode::Ready, true}, {AdMode::Skip, false}};
    for (const auto& [mode, pressClose] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The recorder is shared by the cases, so the last one's finish would spoil the count of
        // one.
        heard = {};
        Make(mode);
        Step(1.1);
        service->Show("video");
        Step(0.5);
        if (pressClose) Click("ad_card/card/close");
        Step(1);
        ASSERT_EQ(heard.finished.size(), 1u);
        EXPECT_EQ(heard.finished[0], std::make_pair(std::string("video"), ShowResult::Skipped));
        EXPECT_FLOAT_EQ(eng->GetClock().TimeScale(), 1);
        // By now 6.5 s have gone since the show, so the end the card would have had at 5 s has
        // passed without a second report.
        Step(5);
        EXPECT_EQ(heard.finished.size(), 1u) << "a closed card reports once";
    }
}

// Three ways to fail: a loaded ad that won't play, one asked for at 0.2 s while still loading, and
// one that never loads. Each gives one error and one Failed finish.
TEST_F(AdServiceTest, AFailedOrUnreadyShowReportsFailedWithoutACard) {
    const std::pair<AdMode, double> cases[] = {{AdMode::Fail, 1.1}, {AdMode::Ready, 0.2}, {AdMode::Never, 2}};
    for (const auto& [mode, wait] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        heard = {};
        Make(mode);
        Step(wait);
        service->Show("rewardedVideo");
        EXPECT_FALSE(CardUp());
        Frames(2);
        ASSERT_EQ(heard.finished.size(), 1u);
        EXPECT_EQ(heard.finished[0].second, ShowResult::Failed);
        EXPECT_EQ(heard.errors, 1);
    }
}

TEST_F(AdServiceTest, TheCardStaysOverEverythingAcrossASceneChange) {
    Make(AdMode::Ready);
    Step(1.1);
    game::Globe::die_no = 6;
    Open("Lost");
    service->Show("video");
    Frames(1);
    // A tap on the retry button lands on the card.
    const engine::Vec2 screen{540, 960};
    // The point is the button's own centre, where the button would be hit if the card weren't
    // above it.
    auto* redo = Find("Canvas/bts/redo")->GetComponent<engine::RectTransform>();
    engine::Node* hit = engine::HitTest(*eng->ActiveScene(), redo->ScreenCenter(), screen);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsChildOf(Find("ad_card")) || hit == Find("ad_card")) << hit->Path();

    ASSERT_TRUE(eng->LoadSceneNow("Chapter"));
    Frames(2);
    EXPECT_TRUE(CardUp()) << "the new scene gets the card";
    // The show that began in the old scene still ends and reports once in the new one.
    Step(5);
    ASSERT_EQ(heard.finished.size(), 1u);
    EXPECT_EQ(heard.finished[0].second, ShowResult::Finished);
}

// Destroying the service in the middle of a show has to take the card down and give the clock its
// pace back, as no finish will come to do it.
TEST_F(AdServiceTest, AServiceGoneWithItsCardUpLeavesTheGameRunning) {
    Make(AdMode::Ready);
    Step(1.1);
    service->Show("video");
    Frames(1);
    service.reset();
    Frames(2);
    EXPECT_FALSE(CardUp());
    EXPECT_FLOAT_EQ(eng->GetClock().TimeScale(), 1);
    // Six seconds outlast the count, so a callback left behind would run into the destroyed
    // service here.
    Step(6);  // its tweens find nothing to call
}

// The client's rewards over the local service.
class AdRewardTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        ASSERT_TRUE(eng->LoadSceneNow("Lost"));
        MakeAds(AdMode::Ready);
        // Lets the ad load, or the shows in the tests would fail at once.
        Step(1.1);
        // A paint item's badge, waiting for its reward.
        engine::Node* bt = eng->ActiveScene()->CreateNode("colour3", Find("Canvas"));
        bt->AddComponent<engine::RectTransform>();
        game::Ad::ad_icon = game::Game::AddAdIcon(bt);
        ASSERT_TRUE(game::Ad::ad_icon);
    }
    // Character 3 belongs to the reward "color-3": '1' is locked, '0' is unlocked.
    char Colour3() { return game::Rms::GetAdInfo(game::Rms::DRAW_COLOR_INFO_KEY)[3]; }
};

TEST_F(AdRewardTest, AWatchedVideoGrantsItsRewardAndTakesTheBadgeAway) {
    ASSERT_EQ(Colour3(), '1');
    ASSERT_TRUE(game::Ad::ShowRewardedVideo("color-3"));
    Step(5.2);
    EXPECT_EQ(Colour3(), '0');
    Frames(1);
    EXPECT_FALSE(game::Ad::ad_icon);
}

TEST_F(AdRewardTest, ASkippedVideoGrantsNothingAndTheBadgeStays) {
    ASSERT_TRUE(game::Ad::ShowRewardedVideo("color-3"));
    Step(2);
    Click("ad_card/card/close");
    // Runs past the time the video would have ended, so a late grant would show.
    Step(5);
    EXPECT_EQ(Colour3(), '1');
    EXPECT_TRUE(game::Ad::ad_icon);
}

}  // namespace
