#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Body.h"
#include "game/levels/Level12.h"
#include "game/levels/Level9.h"
#include "support/GameFixture.h"

namespace {

// The flapping hero over the shipped levels 9 and 12. The cloud under him goes 2 s after the start.
class Flight : public game_test::GameTest {
protected:
    game::Player9& Hero9() { return *Find("world/player")->GetComponent<game::Player9>(); }
    engine::Vec2 V() { return Hero9().Rig()->Velocity(); }
    engine::Vec2 P() { return Hero9().node()->Position().xy(); }
    // Frame by frame until `done` holds; false after `seconds`.
    template <class F>
    bool StepUntil(F done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Step(1.0 / 60);
            if (done()) return true;
        }
        return false;
    }
};

TEST_F(Flight, BothLevelsSetTheLoseLineAndTheRetryButton) {
    for (const char* scene : {"Level9", "Level12"}) {
        game::Globe::strInfo = game::Globe::endBtStr = "";
        ASSERT_TRUE(Load(scene));
        Step(0.1);
        EXPECT_EQ(game::Globe::strInfo, "对不起，我菜鸟~~") << scene;
        EXPECT_EQ(game::Globe::endBtStr, "我要飞") << scene;
    }
}

TEST_F(Flight, OnTheGroundTheVoiceDoesNothing) {
    ASSERT_TRUE(Load("Level9"));
    Step(0.5);
    const engine::Vec2 start = P();
    for (float voice : {3.0f, 12.0f}) {  // speaking, then shouting, both on the cloud
        loudness = voice;
        for (int i = 0; i < 42; ++i) {
            Step(1.0 / 60);
            // Resting on the ground must never read as falling, or he would take off from it.
            EXPECT_EQ(Hero9().AtGround(), 0) << voice << " frame " << i;
        }
        EXPECT_LT(V().Length(), 0.01f) << voice;
    }
    EXPECT_NEAR(P().y, start.y, 0.01f);
    EXPECT_NEAR(P().x, start.x, 0.02f);  // at most the one nudge of a hero who stands still
}

TEST_F(Flight, FallingALoudVoiceJumpsAtJumpAngAndSpeakingDoesNotWalk) {
    struct {
        float angle;
    } cases[] = {{70}, {45}};
    for (auto c : cases) {
        ASSERT_TRUE(Load("Level9"));
        Hero9().SetJumpAng(c.angle);
        loudness = 0;
        ASSERT_TRUE(StepUntil([&] { return V().y < -1; }, 3)) << "the cloud never went";
        EXPECT_EQ(Hero9().AtGround(), 3);
        loudness = 3;  // speaking while falling: no walking
        Step(0.3);
        EXPECT_FLOAT_EQ(V().x, 0) << c.angle;
        loudness = 12;
        ASSERT_TRUE(StepUntil([&] { return V().y > 0; }, 0.3)) << c.angle;
        const float a = c.angle * engine::kDeg2Rad;
        EXPECT_NEAR(V().x, std::cos(a) * 7, 1e-3) << c.angle;
        // Up to two physics steps of gravity may have run since the jump.
        EXPECT_LE(V().y, std::sin(a) * 7 + 1e-3f) << c.angle;
        EXPECT_GT(V().y, std::sin(a) * 7 - 0.4f) << c.angle;
        // Rising, a jump is refused and changes nothing.
        const engine::Vec2 v = V();
        EXPECT_FALSE(Hero9().Jump(7, false));
        EXPECT_EQ(V(), v);
    }
}

TEST_F(Flight, Level12PillarRisesOnceAndTheIslandRunsOnceWithItsGoal) {
    ASSERT_TRUE(Load("Level12"));
    engine::Node* pillar = Find("world/grounds/1/ground4");
    engine::Node* target = Find("world/grounds/2/target");
    ASSERT_TRUE(pillar && target);
    const float pillarY = pillar->Position().y;
    const float targetX = target->Position().x;
    const engine::Vec2 oldGoal = Find("world/grounds/2/target/goal")->Position().xy();
    // A hero who hangs where he is put, so that only the triggers move things.
    Hero9().Rig()->gravityScale = 0;
    Hero9().Rig()->SetVelocity({0, 0});
    auto passThrough = [&](float x) {
        Hero9().node()->SetPosition(engine::Vec2{x - 1.5f, 0});
        Step(0.1);
        Hero9().node()->SetPosition(engine::Vec2{x, 0});
        Step(0.4);
    };
    for (int pass = 0; pass < 2; ++pass) {  // the second pass finds the triggers closed
        passThrough(3.6f);
        EXPECT_NEAR(pillar->Position().y, pillarY + 2.7f, 1e-3) << pass;
        passThrough(10.2f);
        EXPECT_NEAR(target->Position().x, targetX + 5, 1e-3) << pass;
    }
    EXPECT_EQ(Find("moveGround_trigger"), nullptr);
    EXPECT_NE(Find("moveGround_trigger_"), nullptr);
    EXPECT_EQ(game::Globe::strInfo, "终点自己跑了！我菜鸟~~");

    // Where the goal was, nothing; where it went, the win.
    Hero9().node()->SetPosition(oldGoal);
    Step(0.1);
    EXPECT_FALSE(game::World::outcome.ended);
    Hero9().node()->SetPosition(oldGoal + engine::Vec2{5, 0});
    Step(0.1);
    ASSERT_TRUE(game::World::outcome.ended);
    EXPECT_EQ(game::World::outcome.type, game::EndType::win);
    EXPECT_EQ(game::Globe::strInfo, "想跑？追上你了！");
}

}  // namespace
