// The two heroes of levels 29 to 32, on their shipped scenes with a test voice: who the level's hero is,
// the pace that keeps them side by side, whom each voice jumps, and the flip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Contact.h"
#include "engine/physics/Body.h"
#include "game/levels/Level29.h"
#include "support/GameFixture.h"

namespace {

using engine::Node;

class TwoHeroes : public game_test::GameTest {
protected:
    game::Player29& First() { return *Find("world/player")->GetComponent<game::Player29>(); }
    game::Player29_1& Partner() { return *Find("world/player1")->GetComponent<game::Player29_1>(); }
};

// Whichever of the two the scene sets up first, the level's hero is the one with the microphone (the end
// screen's and the report's), and a win by his partner shows the level's line and his face.
TEST_F(TwoHeroes, TheLevelsHeroIsTheFirstWhicheverWakesLast) {
    for (const char* scene : {"Level29", "TwoHeroesPartnerFirst"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(Load(scene));
        Frames(1);
        EXPECT_EQ(game::Globe::player.Get(), &First());
        Partner().node()->SetPosition(Find("world/grounds/flag1")->Position().xy());
        for (int i = 0; i < 30 && !W().Decided(); ++i) Frames(1);
        Frames(2);
        EXPECT_TRUE(Shown("world/player1/head/win")) << "he stops with the first, with his face";
        EXPECT_FALSE(Partner().Enabled());
        ASSERT_TRUE(StepUntil("Win", 2));
        Frames(1);
        EXPECT_EQ(TextAt("Canvas/str"), "上下一条心～");
    }
}

// In silence the first hero walks a little slower while ahead of his partner and a little faster while
// behind; the partner keeps his own pace.
TEST_F(TwoHeroes, ThePaceKeepsThemSideBySide) {
    const struct { float ahead, pace; } cases[] = {{1, 2.5f}, {-1, 3.5f}, {0.05f, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ahead);
        ASSERT_TRUE(Load("Level29"));
        Frames(1);
        Node* partner = Partner().node();
        partner->SetPosition(partner->Position().xy() - engine::Vec2{c.ahead, 0});
        First().ChangeSpeed();
        EXPECT_FLOAT_EQ(First().walkSpeed, c.pace);
        EXPECT_FLOAT_EQ(Partner().walkSpeed, 3);
    }
    // A silent reading walks them so.
    ASSERT_TRUE(Load("Level29"));
    Frames(1);
    Partner().node()->SetPosition(Partner().node()->Position().xy() - engine::Vec2{1, 0});
    Step(0.7);
    EXPECT_NEAR(First().Rig()->Velocity().x, 2.5f, 1e-3);
    EXPECT_NEAR(Partner().Rig()->Velocity().x, 3, 1e-3);
}

// A word jumps the first hero and a shout his partner; neither makes anyone walk, and the one not
// jumped stands where he was.
TEST_F(TwoHeroes, EachVoiceJumpsOneHeroAndNoneWalks) {
    const struct {
        float loud;
        bool firstJumps;
    } cases[] = {{3, true}, {12, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loud);
        ASSERT_TRUE(Load("Level29"));
        Frames(1);
        loudness = c.loud;
        Node* jumper = c.firstJumps ? First().node() : Partner().node();
        Node* stayer = c.firstJumps ? Partner().node() : First().node();
        const engine::Vec2 j0 = jumper->Position().xy(), s0 = stayer->Position().xy();
        float lift = 0, drift = 0;
        for (int i = 0; i < 90; ++i) {
            Frames(1);
            lift = std::max(lift, std::fabs(jumper->Position().y - j0.y));
            drift = std::max(drift, (stayer->Position().xy() - s0).Length());
        }
        EXPECT_GT(lift, 1) << "jumped, away from the strip";
        EXPECT_LT(drift, 0.02f) << "stood still";
    }
}

// A "change" trigger flips its piece to the mirrored height in 0.2 s, once, whichever hero enters it.
TEST_F(TwoHeroes, TheChangeTriggerFlipsItsPieceOnce) {
    ASSERT_TRUE(Load("Level29"));
    Frames(1);
    Node* ball = Find("world/grounds/ball");
    Node* tri = ball->Find("change");
    ASSERT_FLOAT_EQ(ball->Position().y, -0.6f);
    Partner().OnTriggerEnter(engine::Contact{tri});
    Step(0.1);
    EXPECT_GT(ball->Position().y, -0.6f);
    EXPECT_LT(ball->Position().y, 0.6f);
    Step(0.2);
    EXPECT_NEAR(ball->Position().y, 0.6f, 1e-4);
    EXPECT_EQ(tri->name, "change_");
    First().OnTriggerEnter(engine::Contact{tri});
    Step(0.3);
    EXPECT_NEAR(ball->Position().y, 0.6f, 1e-4) << "flipped back";
}

}  // namespace
