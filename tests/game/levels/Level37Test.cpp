// The spinning leg of levels 37 and 40, level 40's runaway target, bars and dropping floor, and their hint
// player, on the shipped scenes with a test voice.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"
#include "engine/physics/Body.h"
#include "engine/physics/WheelJoint.h"
#include "game/levels/Level37.h"
#include "game/levels/Level40.h"
#include "support/GameFixture.h"

namespace {

using engine::Vec2;

class Leg : public game_test::GameTest {
protected:
    void Open(const char* scene) {
        ASSERT_TRUE(Load(scene));
        Step(0.6);  // the voice routine listens
    }
    game::Player37& P() { return *Find("world/player")->GetComponent<game::Player37>(); }
    engine::Node* LegNode() { return Find("world/roteLeg"); }
    // Degrees turned from rest, -180 to 180.
    float LegTurn() { return engine::Wrap360(LegNode()->Rotation() + 180) - 180; }
    void Say(float level) {
        loudness = level;
        Step(0.1);
        loudness = 0;
    }
    void PutHeroAt(float x) { P().node()->SetPosition(Vec2{x, P().node()->Position().y}); }
};

// Silence walks him with the leg at rest; a word stops him and turns the leg once round at its own length,
// the voice unheard until it is back; a shout turns it at twice its length, which it keeps until a word.
TEST_F(Leg, ASoundStopsHimAndSpinsTheLegOnceRound) {
    Open("Level37");
    EXPECT_FLOAT_EQ(P().Rig()->Velocity().x, P().walkSpeed);
    EXPECT_NEAR(LegTurn(), 0, 0.5f);
    EXPECT_FLOAT_EQ(P().RoteTime(), 3.6f) << "a leg turned the other way takes as long";

    Say(3);
    EXPECT_NEAR(P().Rig()->Velocity().x, 0, 0.01f);
    EXPECT_EQ(LegNode()->LocalScale(), (Vec2{1, 1}));
    Step(1.7);  // half a turn from the sound
    EXPECT_NEAR(std::fabs(LegTurn()), 180, 8);
    EXPECT_NEAR(P().Rig()->Velocity().x, 0, 0.01f) << "he waits while it turns";
    Step(2.0);
    EXPECT_NEAR(LegTurn(), 0, 3);
    EXPECT_FLOAT_EQ(P().Rig()->Velocity().x, P().walkSpeed);

    Say(12);
    EXPECT_EQ(LegNode()->LocalScale(), (Vec2{1, 2}));
    Step(4);
    EXPECT_EQ(LegNode()->LocalScale(), (Vec2{1, 2})) << "it keeps its length at rest";
    Say(3);
    EXPECT_EQ(LegNode()->LocalScale(), (Vec2{1, 1}));
}

// The motor is written back to the joint; the lever slides the bridge to its place.
TEST_F(Leg, TheWheelTakesTheSpeedAndTheLeverSlidesTheBridge) {
    Open("Level37");
    P().SetWheelSpeed(45);
    EXPECT_FLOAT_EQ(LegNode()->GetComponent<engine::WheelJoint>()->motorSpeed, 45);
    P().SwitchDo("switch");
    Step(0.6);
    EXPECT_NEAR(Find("world/grounds/moveGrounds")->Position().x, game::Player37::kMoveGroundsX, 0.01f);
}

// A leg that would never turn is a fault of the scene, refused as it loads.
TEST_F(Leg, ASceneWithAStillLegIsRefused) {
    ASSERT_TRUE(Load("Level37"));
    std::string err;
    engine::SceneLoader loader(eng->Types(), eng->Res());
    const auto bad =
        nlohmann::json::parse(R"({"name": "x", "components": [{"type": "Player37", "rotSpeed": 0}]})");
    EXPECT_EQ(loader.InstantiateJson(S(), bad, nullptr, err), nullptr);
    EXPECT_NE(err.find("rotSpeed"), std::string::npos) << err;
}

// Level 40: walking up to the target makes it run off once, by 5; the lever sends it to its far place.
TEST_F(Leg, TheTargetRunsOffOnceAndTheLeverSendsIt) {
    Open("Level40");
    P().walkSpeed = 0;
    engine::Node* target = Find("world/target");
    const float x0 = target->Position().x;
    PutHeroAt(Find("world/target/targetMove_tri")->Position().x);
    Step(0.5);
    EXPECT_NEAR(target->Position().x, x0 + game::Player40::kTargetRun, 0.01f);
    PutHeroAt(Find("world/target/targetMove_tri_")->Position().x);
    Step(0.5);
    EXPECT_NEAR(target->Position().x, x0 + game::Player40::kTargetRun, 0.01f) << "a second pass does nothing";
    P().SwitchDo("switch");
    Step(0.6);
    EXPECT_NEAR(target->Position().x, game::Player40::kTargetX, 0.01f);
}

// Level 40: the bars slide out one every 60 physics steps, each half a unit to the left; the floor's
// trigger drops "groundDown" by 2.5 and swaps the target's thorns and runaway trigger for its bar and edge.
TEST_F(Leg, BarsSlideOutInTurnAndTheDropSwapsTheTargetsWay) {
    Open("Level40");
    P().walkSpeed = 0;  // he stays where he is put
    std::vector<float> x0;
    for (int b = 0; b < 3; ++b)
        x0.push_back(Find("world/grounds/cliffs/bars/bar" + std::to_string(b))->Position().x);
    PutHeroAt(Find("world/showBar_tri")->Position().x);
    const auto slid = [&](int b) {
        return x0[b] - Find("world/grounds/cliffs/bars/bar" + std::to_string(b))->Position().x;
    };
    Step(0.7);
    EXPECT_NEAR(slid(0), game::Player40::kBarSlide, 0.01f);
    EXPECT_NEAR(slid(1), 0, 0.01f);
    Step(1.2);
    EXPECT_NEAR(slid(1), game::Player40::kBarSlide, 0.01f);
    EXPECT_NEAR(slid(2), 0, 0.01f);
    Step(1.2);
    EXPECT_NEAR(slid(2), game::Player40::kBarSlide, 0.01f);

    const float y0 = Find("world/grounds/groundDown")->Position().y;
    PutHeroAt(Find("world/groundDown_tri")->Position().x);
    Step(0.7);
    EXPECT_NEAR(Find("world/grounds/groundDown")->Position().y, y0 - 2.5f, 0.01f);
    EXPECT_FALSE(Shown("world/target/thorn"));
    EXPECT_FALSE(Shown("world/target/targetMove_tri"));
    EXPECT_TRUE(Shown("world/target/bar"));
    EXPECT_TRUE(Shown("world/target/die_tri"));
}

// The hint's figure: a small spin stops it and turns the leg; after the spin's time it walks on with the
// leg at rest; "sRote3" gives two such spins, 4.1 s apart.
TEST_F(Leg, TheHintFigureStopsForEachSpinAndWalksOn) {
    ASSERT_TRUE(Load("Tip37"));
    Frames(1);
    auto* tips = Find("man")->GetComponent<game::Tips37>();
    ASSERT_NE(tips, nullptr);
    Step(0.5);
    ASSERT_TRUE(tips->Walking());
    tips->SmallRot();
    EXPECT_FALSE(tips->Walking());
    Step(3.5);
    EXPECT_FALSE(tips->Walking());
    Step(0.2);
    EXPECT_TRUE(tips->Walking());
    EXPECT_NEAR(LegTurn(), 0, 0.5f);

    engine::Node* rot3 = Build(R"({"name": "sRote3", "position": [0, 0],
        "components": [{"type": "BoxCollider", "size": [0.2, 1], "isTrigger": true}]})");
    rot3->SetPosition(Find("man")->Position().xy());
    Step(0.2);
    EXPECT_FALSE(tips->Walking());
    Step(3.6);
    EXPECT_TRUE(tips->Walking());
    Step(0.5);
    EXPECT_FALSE(tips->Walking()) << "the second spin";
}

// The hint's lever works that of either level: level 40's layout sends the target to its far place.
TEST_F(Leg, TheHintsLeverSendsLevel40sTarget) {
    ASSERT_TRUE(Load("Tip40"));
    Frames(1);
    engine::Node* lever = Find("switch");
    Find("man")->SetPosition(lever->Position().xy());
    Step(0.7);
    EXPECT_NEAR(Find("target")->Position().x, game::Player40::kTargetX, 0.01f);
    EXPECT_EQ(lever->LocalScale(), (Vec2{-1, 1}));
}

}  // namespace
