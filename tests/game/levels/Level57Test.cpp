// The knife wheel of levels 57 to 60 on their shipped scenes: what each voice does to the wheel's motor,
// and the outcomes that must stand once decided.
#include <gtest/gtest.h>

#include "engine/physics/Body.h"
#include "game/levels/Level60.h"
#include "support/GameFixture.h"

namespace {

class KnifeWheel : public game_test::GameTest {
protected:
    game::Player57& P() { return *Find("world/player")->GetComponent<game::Player57>(); }
    engine::Node* Wheel() { return P().Knifes(); }
};

// Silence stops the wheel at once with its knives at -90 degrees; a word spins it at 200 and the voice is
// not heard again for 0.8 s; a loud voice spins it at 75 a unit of the jump speed the loudness gives.
TEST_F(KnifeWheel, EachVoiceSetsTheMotorAndSilenceStopsTheKnivesAtTheirAngle) {
    ASSERT_TRUE(Load("Level57"));
    Say(3, 0.7);
    EXPECT_FLOAT_EQ(P().MotorSpeed(), 200);
    Say(20, 0.3);  // inside the word's 0.8 s: not heard
    EXPECT_FLOAT_EQ(P().MotorSpeed(), 200);
    Say(20, 0.8);  // a loudness of 20 is a jump speed of 8
    EXPECT_FLOAT_EQ(P().MotorSpeed(), 600);
    Say(0, 1.0);
    EXPECT_FLOAT_EQ(P().MotorSpeed(), 0);
    EXPECT_NEAR(Wheel()->Rotation(), 270, 0.5f);  // -90
    EXPECT_LT(std::abs(Wheel()->GetComponent<engine::Body>()->Velocity().x), 0.05f);
}

// A real shout (12) must spin 15-2's wheel at the 600 its channel needs, and 15-4's at the 1400 that
// throws the knives once the cloud doubles every speed; the voice routine's own jump speeds (7, not
// rising with the loudness) would give 525 and 1050.
TEST_F(KnifeWheel, AShoutIsFastEnoughWhereTheLevelNeedsIt) {
    struct Case {
        const char* scene;
        float speedMul;  // 2 on 15-4's cloud
        float least;
    };
    for (const Case& c : {Case{"Level58", 1, 600}, Case{"Level60", 2, 1400}}) {
        SCOPED_TRACE(c.scene);
        TearDown();
        SetUp();
        ASSERT_TRUE(Load(c.scene));
        P().speedMul = c.speedMul;
        Say(12, 1.1);
        EXPECT_GE(P().MotorSpeed(), c.least);
    }
}

// A chopped hero rides no further: the wheel stops with the level.
TEST_F(KnifeWheel, TheWheelStopsWhenTheLevelEnds) {
    ASSERT_TRUE(Load("Level57"));
    Say(12, 2.5);  // shouting from the start meets the cleaver
    ASSERT_TRUE(W().Decided());
    EXPECT_FLOAT_EQ(P().MotorSpeed(), 0);
}

// Spun up to 1400 on the cloud, the flight is decided there and then: a second later the knives leave the
// wheel, and the win follows whatever the cloud does with him meanwhile, even off the screen.
TEST_F(KnifeWheel, Level60TheKnivesFlightStandsOnceTheWheelIsFastEnough) {
    Open("Level60");
    loudness = 3;  // the dig, the spring, the cloud
    for (int i = 0; i < 60 * 12 && Wheel()->Parent()->name.rfind("cloud", 0) != 0; ++i) Frames(1);
    ASSERT_EQ(Wheel()->Parent()->name, "cloud_");
    Say(0, 1.2);  // the voice is back a second after the cloud
    ASSERT_FALSE(W().Decided());
    Say(12, 0.2);
    ASSERT_TRUE(W().Decided());
    EXPECT_EQ(Wheel()->ChildCount(), 3) << "the knives wait a second";
    P().node()->SetPosition(engine::Vec2{-30, 1.9f});  // carried far off the screen
    Step(1.0);
    EXPECT_EQ(Wheel()->ChildCount(), 1) << "only the hub is left on the wheel";
    ASSERT_TRUE(StepUntil("Win", 5));
    Frames(1);  // the end screen's start puts the line up
    EXPECT_EQ(TextAt("Canvas/str"), "刀飞到了终点，也算我到了～");
}

}  // namespace
