// The runner of levels 21, 23 and 24 and level 23's moving obstacles, on their shipped scenes.
#include <gtest/gtest.h>

#include "engine/physics/Body.h"
#include "game/core/Globe.h"
#include "support/GameFixture.h"

namespace {

class Runner : public game_test::GameTest {};

// In silence he walks as if spoken to; he keeps the lines of the runner in every level he runs.
TEST_F(Runner, HeWalksInSilenceAndSetsHisLines) {
    for (const char* scene : {"Level21", "Level23", "Level24"}) {
        SCOPED_TRACE(scene);
        game::Globe::strInfo = game::Globe::endBtStr = "";
        ASSERT_TRUE(Load(scene));
        Step(0.8);
        EXPECT_FLOAT_EQ(Hero().Rig()->Velocity().x, Hero().walkSpeed);
        EXPECT_EQ(game::Globe::strInfo, "Sorry, It,s me stupid！！！");
        EXPECT_EQ(game::Globe::endBtStr, "我要跑");
    }
}

// Level 23: the presses stretch to six times their length in a second and draw back in the next; the cart
// runs ten units to the left in two seconds and back in two; both with the default ease, without end.
TEST_F(Runner, Level23PressesPulseAndTheCartRunsTenUnitsAndBack) {
    ASSERT_TRUE(Load("Level23"));
    engine::Node* obs0 = Find("world/grounds/obstacles/obs0");
    engine::Node* obs1 = Find("world/grounds/obstacles/obs1");
    engine::Node* obs2 = Find("world/grounds/obstacles/obs2");
    const float home = obs1->Position().x;
    struct Case {
        double at;
        float stretch, cartOff;
    } cases[] = {
        {0.5, 4.75f, -4.375f}, {1.0, 6, -7.5f}, {1.5, 4.75f, -9.375f},
        {2.0, 1, -10},        {3.0, 6, -7.5f}, {4.0, 1, 0},
    };
    double now = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        Step(c.at - now);
        now = c.at;
        EXPECT_NEAR(obs0->LocalScale().y, c.stretch, 0.15f);
        EXPECT_NEAR(obs2->LocalScale().y, c.stretch, 0.15f);
        EXPECT_FLOAT_EQ(obs0->LocalScale().x, 1);
        EXPECT_NEAR(obs1->Position().x - home, c.cartOff, 0.2f);
    }
}

}  // namespace
