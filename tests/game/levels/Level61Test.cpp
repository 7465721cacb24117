// The turning board of level 61 on its shipped scene: which board a voice turns, and that silence stops it.
#include <gtest/gtest.h>

#include "game/levels/Level61.h"
#include "support/GameFixture.h"

namespace {

class TurningBoard : public game_test::GameTest {
protected:
    game::Player61& P() { return *Find("world/player")->GetComponent<game::Player61>(); }
    engine::Node* Board() { return Find("world/grounds/roteGround"); }
    // Counter-clockwise from level, in -180..180.
    float Angle() {
        const float a = engine::Wrap360(Board()->Rotation());
        return a > 180 ? a - 360 : a;
    }
    // Where he stands: on the board, or on the ledge by the flag, clear of it.
    void PutOnBoard() { P().node()->SetPosition(engine::Vec2{0, -1.88f}); }
    void PutOnLedge() { P().node()->SetPosition(engine::Vec2{6, -3.18f}); }
};

// A word turns the board counter-clockwise at 4 degrees a second and a shout clockwise, one turn a voice
// stretch: a shout straight after a word turns it no other way until a silence.
TEST_F(TurningBoard, AVoiceStretchStartsOneTurnWhichSilenceStops) {
    ASSERT_TRUE(Load("Level61"));
    Say(0, 0.6);
    Say(3, 1.0);
    EXPECT_NEAR(Angle(), 4 * 0.95f, 0.4f);
    Say(12, 0.5);  // the same stretch: still counter-clockwise
    EXPECT_NEAR(Angle(), 4 * 1.45f, 0.4f);
    Say(0, 1.0);
    const float held = Angle();
    Say(0, 1.0);
    EXPECT_FLOAT_EQ(Angle(), held);
    Say(12, 1.0);  // a new stretch, the other way
    EXPECT_NEAR(Angle(), held - 4 * 0.95f, 0.4f);
}

// Away from the board a voice turns nothing, and the silence after it lets the next voice on the board
// start a turn again.
TEST_F(TurningBoard, AVoiceWithNoBoardUnderHimTurnsNothing) {
    ASSERT_TRUE(Load("Level61"));
    Say(0, 0.6);
    PutOnLedge();
    Say(3, 1.0);
    EXPECT_FLOAT_EQ(Angle(), 0);
    Say(0, 0.3);
    PutOnBoard();
    Say(3, 1.0);
    EXPECT_GT(Angle(), 2);
}

// The turn a voice started runs until the next silence, even if he has slid off the board by then: it
// stops it all the same, not only a board he still stands on.
TEST_F(TurningBoard, SilenceStopsTheBoardHeSlidOff) {
    ASSERT_TRUE(Load("Level61"));
    Say(0, 0.6);
    Say(3, 1.0);
    PutOnLedge();
    Say(3, 0.5);
    Say(0, 0.5);
    const float held = Angle();
    EXPECT_GT(held, 4);
    Say(0, 2.0);
    EXPECT_FLOAT_EQ(Angle(), held);
}

}  // namespace
