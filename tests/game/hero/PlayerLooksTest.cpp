/*
 * Drives the hero by voice through a flat level and checks what the player would see and hear: his
 * face, props that react to him, and the lost level. Each test sets `loudness`, lets game time run
 * with Step, then reads the nodes. Steps add up within a test, so a changed duration shifts all
 * the later checks.
 */
#include <gtest/gtest.h>

#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GameFixture.h"

namespace {

class HeroLooks : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A fatal failure here makes gtest skip the test body, so no test runs without its level.
        ASSERT_TRUE(Load("GameFlat"));
    }
    // Joins the names of the head's active children with "+", so two faces left on together read
    // like "init+walk" and fail the comparison, and none reads as "".
    std::string Face() {
        std::string shown;
        for (const auto& ch : Hero().Head()->Children())
            if (ch->ActiveSelf()) shown += (shown.empty() ? "" : "+") + ch->name;
        return shown;
    }
    engine::Node* Hero_() { return Hero().node(); }
};

TEST_F(HeroLooks, TheFaceFollowsWhatHeDoes) {
    Step(0.5);
    EXPECT_EQ(Face(), "init");
    loudness = 3;
    Step(0.5);
    EXPECT_EQ(Face(), "walk");
    loudness = 12;
    Step(0.3);
    EXPECT_EQ(Face(), "jump");
    loudness = 0;
    Step(2);
    EXPECT_EQ(Face(), "init");
    // Standing with two probes over the edge of the ground (it ends at x 15).
    Hero_()->SetPosition(engine::Vec2{15.2f, -3.165f});
    Step(0.3);
    EXPECT_EQ(Face(), "alarm");
}

TEST_F(HeroLooks, ALeverFlipsOnceAndVanishes) {
    engine::Node* lever = Build(R"({"name": "switch1", "position": [1.2, -3.2],
        "components": [{"type": "BoxCollider", "size": [0.4, 0.6], "isTrigger": true},
                       {"type": "SpriteRenderer", "sprite": "props/lever"}]})");
    // Lets the test confirm that the node still exists before the raw pointer is read again.
    engine::NodeRef ref(lever);
    loudness = 3;
    Step(0.9);
    ASSERT_TRUE(ref);
    EXPECT_EQ(lever->name, "switch1_");
    EXPECT_EQ(lever->LocalScale(), (engine::Vec2{-1, 1}));
    EXPECT_GT(Plays("sound/de"), 0);
    Step(0.3);
    EXPECT_FALSE(lever->ActiveSelf());
}

TEST_F(HeroLooks, AVanishingFloorDeafensTheHeroForASecond) {
    engine::Node* piece = Build(R"({"name": "crumb", "tag": "groundDown", "position": [1.0, -3.3],
        "components": [{"type": "BoxCollider", "size": [0.6, 0.6], "isTrigger": true}]})");
    loudness = 3;
    Step(0.8);
    EXPECT_FALSE(piece->ActiveSelf());
    EXPECT_GT(Plays("sound/accident"), 0);
    // A shout right after is not heard for a second.
    loudness = 12;
    // Still inside the deaf second, so the shout must not have given him upward speed.
    Step(0.6);
    EXPECT_LT(Hero().Rig()->Velocity().y, 0.5f);
    // Now 1.4 s after the shout began and still at 12, so he must have left the ground.
    Step(0.8);
    EXPECT_GT(Hero_()->Position().y, -3.0f);
}

TEST_F(HeroLooks, AHiddenTrapShowsItselfAsTheLevelIsLost) {
    engine::Node* trap = Build(R"({"name": "trap", "tag": "die_hide", "position": [1.5, -3.2],
        "components": [{"type": "BoxCollider", "size": [0.4, 0.6]},
                       {"type": "SpriteRenderer", "sprite": "props/thorns", "enabled": false},
                       {"type": "StrInfo", "str": "看不见的刺！"}]})");
    loudness = 3;
    Step(1.5);
    // The renderer was built disabled, so only play can have switched it on.
    EXPECT_TRUE(trap->GetComponent<engine::SpriteRenderer>()->Enabled());
    EXPECT_EQ(W().GState(), game::GameState::end);
    EXPECT_EQ(game::Globe::strInfo, "看不见的刺！");
    EXPECT_EQ(game::Globe::die_no, 1);
    EXPECT_EQ(Face(), "die");
}

TEST_F(HeroLooks, BuiltInFacesStayAndLogNothing) {
    testing_support::LogCapture log;
    Hero().SetHead();
    EXPECT_FALSE(log.Has("IO"));
    EXPECT_EQ(Hero().Head()->Find("init")->GetComponent<engine::SpriteRenderer>()->sprite.Path(),
              "head/init");
}

}  // namespace
