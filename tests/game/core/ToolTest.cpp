/*
 * Covers the shared helpers: delayed calls and scene loads, small geometry and date checks, and
 * changes to nodes that undo themselves after a time. The timed ones need a loaded scene and are
 * stepped to just before and just after they are due. The geometry and date tests need no engine
 * and call the helpers directly.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/core/Tool.h"
#include "support/GameFixture.h"

using game::Tool;

namespace {

class ToolTest : public game_test::GameTest {};

TEST_F(ToolTest, ASecondSceneRequestWhileOneIsPendingIsDropped) {
    ASSERT_TRUE(Load("GameFlat"));
    Tool::LoadScene("Win", 1);
    Step(0.5);
    // Due at 0.7 s, before the pending one at 1 s, so it would show in the history if it were
    // queued or took the other's place.
    Tool::LoadScene("Chapter", 0.2f);
    Step(1);
    EXPECT_EQ(eng->Scenes().History(), (std::vector<std::string>{"GameFlat", "Win"}));
    // Once loaded, the lock is open again.
    Tool::LoadScene("Lost", 0.2f);
    Step(0.5);
    EXPECT_EQ(eng->Scenes().ActiveName(), "Lost");
}

TEST_F(ToolTest, DelaysRunOnTheGameClockAndSurviveSceneChanges) {
    ASSERT_TRUE(Load("GameFlat"));
    double firedAt = -1;
    Tool::Delay_do([&] { firedAt = Now(); }, 1);
    eng->GetClock().SetTimeScale(0.5f);
    Tool::LoadScene("Win", 0.1f);
    Step(1.5);
    EXPECT_LT(firedAt, 0);  // 1.5 s of frames at half speed is 0.75 s of game time
    // Another 0.3 s of game time makes 1.05, just past the delay of 1.
    Step(0.6);
    EXPECT_NEAR(firedAt, 1.0, 1e-6);
}

struct Geo {
    float ax, ay, bx, by, angle;
};

// Angles are in degrees, and a direction above the x axis gives the same as its mirror below: (1,
// 1) and (1, -1) are both 45.
TEST(ToolGeometry, AngleHasNoSign) {
    for (Geo g : {Geo{0, 0, 1, 1, 45}, Geo{0, 0, 1, -1, 45}, Geo{0, 0, -1, 0, 180}, Geo{2, 2, 2, 5, 90}})
        EXPECT_NEAR(Tool::GetAngle({g.ax, g.ay}, {g.bx, g.by}), g.angle, 1e-4);
}

TEST(ToolGeometry, RangesAndScores) {
    // The range lies around 0 and wraps: 350 is 10 degrees away from it, 190 is 170 away.
    EXPECT_TRUE(Tool::InAngRange(350, 15));
    EXPECT_FALSE(Tool::InAngRange(190, 15));
    EXPECT_TRUE(Tool::InAngRange(10, 15));
    EXPECT_FALSE(Tool::InScore(5, 5, 0));
    EXPECT_TRUE(Tool::InScore(4.9f, 5, 0.2f));
    // The edges are outside. In floats 5.2 - 5 comes out just under 0.2, while 5 + 0.2 rounds to
    // 5.2, so this holds when the bounds are compared, not the difference.
    EXPECT_FALSE(Tool::InScore(5.2f, 5, 0.2f));
    EXPECT_TRUE(Tool::FloatEqual(1, 1.05f, 0.1f));
    engine::Vec2 p = Tool::GetPosition({1, 1}, 90, 2);
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 3, 1e-5);
}

TEST(ToolDates, AnEmptyDateHasAlwaysPassed) {
    EXPECT_TRUE(Tool::passData(""));
    EXPECT_TRUE(Tool::passData("2000-01-01"));
    // Only this case can show that a date was read, since text that can't be read counts as passed
    // too.
    EXPECT_FALSE(Tool::passData("9999-12-31 23:59:59"));
    EXPECT_TRUE(Tool::passData("not a date"));  // never holds the game in demo mode
}

TEST_F(ToolTest, ChooseNameShowsOneChildAndCanSwitchBack) {
    ASSERT_TRUE(Load("GameFlat"));
    engine::Node* head = Hero().Head();
    // An unknown name still turns the children off, so none is left showing.
    EXPECT_EQ(Tool::ChooseName(head, "nobody", -1, ""), nullptr);
    for (const auto& ch : head->Children()) EXPECT_FALSE(ch->ActiveSelf()) << ch->name;
    engine::Node* jump = Tool::ChooseName(head, "jump", 1, "init");
    ASSERT_NE(jump, nullptr);
    EXPECT_TRUE(jump->ActiveSelf());
    Hero().SetEnabled(false);  // keep the automatic face out of it
    Step(1.05);
    EXPECT_FALSE(jump->ActiveSelf());
    EXPECT_TRUE(head->Find("init")->ActiveSelf());
}

// The underscore keeps the node from being found by its old name. A time of 0 leaves it there for
// good; 2 takes it off again after two seconds.
TEST_F(ToolTest, CloseTriRenamesForAWhileOrForGood) {
    ASSERT_TRUE(Load("GameFlat"));
    engine::Node* a = S().CreateNode("switch");
    engine::Node* b = S().CreateNode("hen");
    Tool::CloseTri(a, 0);
    Tool::CloseTri(b, 2);
    EXPECT_EQ(a->name, "switch_");
    EXPECT_EQ(b->name, "hen_");
    Step(1.9);
    EXPECT_EQ(b->name, "hen_");
    Step(0.2);
    EXPECT_EQ(b->name, "hen");
    EXPECT_EQ(a->name, "switch_");
}

TEST_F(ToolTest, BubblesOneAfterAnotherThenTheCallback) {
    ASSERT_TRUE(Load("GameFlat"));
    engine::Node* saids = Build(R"({"name": "saids", "children": [
        {"name": "a", "active": false}, {"name": "b", "active": false}, {"name": "c", "active": false}]})");
    double calledAt = -1;
    Tool::ShowSaids(saids, 2, [&] { calledAt = Now(); });
    auto shown = [&] {
        std::string s;
        for (const auto& ch : saids->Children())
            if (ch->ActiveSelf()) s += ch->name;
        return s;
    };
    EXPECT_EQ(shown(), "a");
    Step(2.05);
    EXPECT_EQ(shown(), "b");
    Step(2);
    EXPECT_EQ(shown(), "c");
    Step(2);
    EXPECT_EQ(shown(), "");
    Step(0.4);
    // Three bubbles of 2 s end at 6, and the callback follows about 0.3 s later.
    EXPECT_NEAR(calledAt, 6.3, 0.02);
}

TEST_F(ToolTest, ButtonLockNeedsAButton) {
    ASSERT_TRUE(Load("GameFlat"));
    testing_support::LogCapture log;
    Tool::BtLockTime(S().CreateNode("plain"), 1);
    EXPECT_TRUE(log.Has("no button"));
    engine::Node* back = Find("back_bt");
    Tool::BtLockTime(back, 0.4f);
    EXPECT_FALSE(back->GetComponent<engine::Button>()->IsInteractable());
    Step(0.45);
    EXPECT_TRUE(back->GetComponent<engine::Button>()->IsInteractable());
}

}  // namespace
