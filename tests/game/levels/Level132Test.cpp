// The last level on its shipped scene with a test voice: the choice at the office, the waiting that wins and
// what stops it, the test switches, and the way on from its win to the ending story.
#include <gtest/gtest.h>

#include "game/core/Game.h"
#include "game/core/GameState.h"
#include "game/core/Rms.h"
#include "game/levels/Level132.h"
#include "game/screens/Chapter.h"
#include "game/screens/World.h"
#include "support/GameFixture.h"

namespace {

class LastLevel : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        game::Rms::Record("flash_131", 1);
    }
    void TearDown() override {
        game::Game::release = false;
        GameTest::TearDown();
    }
    // Loads the level and sets the hero's test switch before he starts.
    void OpenWith(bool testEnd) {
        ASSERT_TRUE(Load("Level132"));
        P().testEnd = testEnd;
        Frames(1);
    }
    game::Player132& P() { return *Find("world/player")->GetComponent<game::Player132>(); }
    game::World& W() { return *Find("world")->GetComponent<game::World>(); }
    bool Panel() { return Shown("Canvas/endChoose"); }
};

TEST_F(LastLevel, AtTheOfficeTheChoiceComesRefusingBringsItBackAndWaitingWinsNoMore) {
    OpenWith(true);  // straight to the office
    EXPECT_EQ(W().GState(), game::GameState::other);
    Step(10.5);
    EXPECT_FALSE(Panel());
    Step(1);
    ASSERT_TRUE(Panel());
    Click("Canvas/endChoose/over");
    EXPECT_FALSE(Panel());
    Step(3.8);
    EXPECT_FALSE(Panel());
    Step(0.4);
    ASSERT_TRUE(Panel()) << "the question comes back four seconds later";
    // Reaching the office stopped the waiting for good: long past its time, nothing is won.
    Step(75);
    EXPECT_FALSE(W().Decided());
    EXPECT_EQ(Active(), "Level132");
    Click("Canvas/endChoose/eat");
    EXPECT_TRUE(W().Decided());
    Step(17);
    EXPECT_EQ(Active(), "Level132") << "the closing picture plays out first";
    ASSERT_TRUE(StepUntil("Lost", 1.5));
    Frames(2);
    EXPECT_EQ(TextAt("Canvas/str"), game::Player132::kBadEnd);
}

TEST_F(LastLevel, WithTheBucketsPickedUpWaitingNoLongerWins) {
    OpenWith(false);
    P().picked = true;
    Step(80);
    EXPECT_FALSE(W().Decided());
}

TEST_F(LastLevel, TheTestSwitchesDoNothingInARelease) {
    game::Game::release = true;
    OpenWith(true);
    EXPECT_EQ(W().GState(), game::GameState::playing);
    Step(12);
    EXPECT_FALSE(Panel());
}

TEST_F(LastLevel, ItsWinGoesOnToTheEndingStory) {
    game::Chapter::currentOpenNo = 136;
    game::Chapter::SetLevelInfo(136);
    OpenWith(false);
    ASSERT_TRUE(StepUntil("Win", 80)) << Active();
    Frames(2);
    Click("Canvas/next");
    ASSERT_TRUE(StepUntil("EndFlash", 1)) << Active();
}

}  // namespace
