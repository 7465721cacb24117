/*
 * Checks how a level is decided and left, starting each test in GameFlat. Tests end the level
 * directly, move the hero or set the loudness, then read the outcome from the static fields of
 * Globe and from the scene history. The first outcome holds against later ones, whether it takes
 * effect at once or after a delay. Globe outlives a scene, so loading a level has to clear its
 * texts.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "support/GameFixture.h"

namespace {

class WorldTest : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(Load("GameFlat"));
    }
};

TEST_F(WorldTest, OnlyTheFirstEndCounts) {
    W().End(game::EndType::win, "赢了");
    W().End(game::EndType::lose, "输了");
    EXPECT_EQ(game::Globe::strInfo, "赢了");
    EXPECT_EQ(game::Globe::die_no, 0);
    // Time for the result scene to load; the history would show a Lost scene if the second End had
    // counted.
    Step(1.1);
    EXPECT_EQ(eng->Scenes().History(), (std::vector<std::string>{"GameFlat", "Win"}));
}

// An outcome decided with a delay stands: the voice stops at once, and neither a later End, a second
// decision nor a fall in the meantime turns it round.
TEST_F(WorldTest, AnOutcomeDecidedForLaterStands) {
    Step(0.6);
    // Returns true only for the call that makes the decision, so the shorter delay below is
    // refused and cannot overtake it.
    ASSERT_TRUE(W().EndAfter(1, game::EndType::win, "赢了"));
    EXPECT_TRUE(W().Decided());
    EXPECT_FALSE(W().EndAfter(0.1f, game::EndType::lose, "输了"));
    W().End(game::EndType::lose, "输了");
    loudness = 3;  // speaking now walks him nowhere
    const float x = Hero().node()->Position().x;
    Step(0.5);
    EXPECT_NEAR(Hero().node()->Position().x, x, 0.01);
    Hero().node()->SetPosition(engine::Vec2{0, -9});
    // Now 1.1 s after the decision, just past its delay of 1 s, with the hero below the level
    // since 0.5 s.
    Step(0.6);
    EXPECT_EQ(game::Globe::strInfo, "赢了");
    EXPECT_EQ(game::Globe::die_no, 0);
    EXPECT_EQ(Plays("sound/fallDown"), 0);
    Step(1.1);
    EXPECT_EQ(eng->Scenes().History(), (std::vector<std::string>{"GameFlat", "Win"}));
}

TEST_F(WorldTest, AWinWithNoLineKeepsTheLevelsLine) {
    game::Globe::strInfo = "关卡留下的话";
    W().End(game::EndType::win, "");
    EXPECT_EQ(game::Globe::strInfo, "关卡留下的话");
}

TEST_F(WorldTest, ALevelStartsWithoutAnEarlierLevelsLineOrCaption) {
    game::Globe::strInfo = "对不起，我菜鸟~~";  // set by a level left with the back button
    game::Globe::endBtStr = "我要飞";
    ASSERT_TRUE(Load("GameFlat"));
    Step(0.1);
    EXPECT_EQ(game::Globe::strInfo, "");
    EXPECT_EQ(game::Globe::endBtStr, "");
}

TEST_F(WorldTest, FallingOutIsOneLossWithItsOwnSound) {
    Hero().node()->SetPosition(engine::Vec2{0, -8});
    Step(0.1);
    // Placed outside a second time, yet the loss and its sound must still count once.
    Hero().node()->SetPosition(engine::Vec2{0, -9});
    Step(0.1);
    EXPECT_EQ(game::Globe::die_no, 1);
    EXPECT_EQ(Plays("sound/fallDown"), 1);
    EXPECT_EQ(audio->Sounding(), (std::vector<std::string>{"sound/fallDown"}));
    Step(1);
    EXPECT_EQ(eng->Scenes().ActiveName(), "Lost");
}

TEST_F(WorldTest, TheCameraKeepsItsOffsetFromTheHero) {
    engine::Node* cam = Find("Main Camera");
    const float offset = cam->Position().x - Hero().node()->Position().x;
    loudness = 3;
    Step(1.5);
    // The tolerance leaves room for the camera to trail a walking hero slightly.
    EXPECT_NEAR(cam->Position().x - Hero().node()->Position().x, offset, 0.06);
    W().CamFollow(Hero().node(), 3);
    Step(0.1);
    EXPECT_NEAR(cam->Position().x - Hero().node()->Position().x, 3, 0.06);
}

TEST_F(WorldTest, TheBackButtonLoadsTheChapterOnce) {
    engine::Node* back = Find("back_bt");
    // Both presses come before any step, so the second arrives while the first load is still
    // pending.
    W().ButtonDown(back);
    W().ButtonDown(back);
    Step(0.3);
    EXPECT_EQ(eng->Scenes().History(), (std::vector<std::string>{"GameFlat", "Chapter"}));
}

}  // namespace
