// The triple jumper of levels 33 to 36, on the shipped Level33 scene with a test voice.
#include <gtest/gtest.h>

#include "engine/physics/Body.h"
#include "game/levels/Level33.h"
#include "support/GameFixture.h"

namespace {

class TripleJump : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(Load("Level33"));
        Step(0.6);  // the voice routine listens
    }
    game::Player33& P() { return *Find("world/player")->GetComponent<game::Player33>(); }
    // Steps `seconds`, counting the hops taken meanwhile (each a fresh upward speed).
    int HopsOver(double seconds) {
        int hops = 0;
        bool rising = false;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frames(1);
            const bool up = P().Rig()->Velocity().y > 5;
            hops += up && !rising;
            rising = up;
        }
        return hops;
    }
    void Shout() {
        loudness = 12;
        Step(0.1);
        loudness = 0;
    }
};

// A shout while he falls still gives three hops, the first as he lands, each as strong as the others.
TEST_F(TripleJump, AShoutInTheAirHopsThreeTimesFromTheLanding) {
    P().node()->SetPosition(engine::Vec2{-2.5f, -1.0f});  // dropped from above his place
    Step(0.05);
    Shout();
    EXPECT_EQ(P().HopsLeft(), game::Player33::kJumpNob);
    EXPECT_LT(P().Rig()->Velocity().y, 0) << "no hop while in the air";
    const float x0 = P().node()->Position().x;
    EXPECT_EQ(HopsOver(5), 3);
    EXPECT_EQ(P().HopsLeft(), 0);
    // Three hops of 3.2 units each at the hop's fixed strength.
    EXPECT_NEAR(P().node()->Position().x - x0, 3 * 3.17f, 0.3f);
}

// Once the level has ended, the hops still to come are dropped.
TEST_F(TripleJump, AnEndDropsTheHopsStillToCome) {
    Shout();
    ASSERT_EQ(HopsOver(0.5), 1);
    W().End(game::EndType::lose, "");
    EXPECT_EQ(HopsOver(0.9), 0) << "before the lose screen comes, a second hop would have been due";
    EXPECT_EQ(P().HopsLeft(), 0);
}

}  // namespace
