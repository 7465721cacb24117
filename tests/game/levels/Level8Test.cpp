#include <gtest/gtest.h>

#include "engine/core/Contact.h"
#include "engine/physics/Body.h"
#include "game/hero/FrameAnimation.h"
#include "game/screens/StrInfo.h"
#include "support/GameFixture.h"

namespace {

// The swapped ground and the flying hen, over the shipped Level8 scene.
class Level8 : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(Load("Level8"));
        g3 = Find("world/grounds/ground/ground3");
        g4 = Find("world/grounds/ground/ground4");
        ASSERT_TRUE(g3 && g4);
    }
    void PutHeroAt(float x) { Hero().node()->SetPosition(engine::Vec2{x, -3.17f}); }
    engine::NodeRef g3, g4;
};

// The trigger stays open: every pass swaps the two grounds again, and after the first one the thorns
// carry the line for dying on them.
TEST_F(Level8, EachPassOfTheTriggerSwapsTheGrounds) {
    const float x3 = g3->Position().x, x4 = g4->Position().x;
    engine::Node* cam = Find("Main Camera");
    PutHeroAt(1.5f);
    Step(0.8);
    EXPECT_NEAR(g3->Position().x, x4, 0.01f);
    EXPECT_NEAR(g4->Position().x, x3, 0.01f);
    EXPECT_EQ(g3->Child(0)->GetComponent<game::StrInfo>()->str, "我去。我去。我去。。");
    const float camX = cam->Position().x;
    PutHeroAt(-1.0f);
    Step(0.3);
    EXPECT_FLOAT_EQ(cam->Position().x, camX) << "the camera no longer follows";
    PutHeroAt(1.5f);
    Step(0.8);
    EXPECT_NEAR(g3->Position().x, x3, 0.01f);
    EXPECT_NEAR(g4->Position().x, x4, 0.01f);
    EXPECT_EQ(W().GState(), game::GameState::playing);
}

// A shout jumps him up to the hen; she takes him on, deaf to the voice, flies him to the coop in ten
// seconds with the camera on her, and he wins half a second after she lands.
TEST_F(Level8, TheHenCarriesTheHeroHome) {
    engine::Node* hen = Find("hen");
    engine::Node* coop = Find("world/grounds/ground/ground4/coop");
    engine::Node* cam = Find("Main Camera");
    const engine::Vec2 home = coop->Position().xy();
    game::Player& hero = Hero();  // he leaves "world/player" for the hen
    loudness = 12;
    double touched = -1;
    for (int i = 0; i < 180 && touched < 0; ++i) {
        Step(1.0 / 60);
        if (W().GState() == game::GameState::other) touched = Now();
    }
    ASSERT_GT(touched, 0) << "the jump never reached the hen";
    EXPECT_FALSE(hero.Rig()->simulated);
    EXPECT_EQ(hen->name, "hen_");
    Step(0.25);
    ASSERT_EQ(hero.node()->Parent(), hen);
    EXPECT_TRUE(hen->Find("fly")->ActiveSelf());
    EXPECT_FALSE(hen->Find("stand")->ActiveSelf());
    const engine::Vec2 hold = hero.node()->LocalPosition().xy();
    EXPECT_NEAR((hero.node()->Position().xy() - hen->Find("fly/face")->Position().xy()).Length(), 0, 0.01f);
    const float camOffset = cam->Position().x - hen->Position().x;
    Step(5);
    EXPECT_GT(hen->Position().y, home.y + 3) << "she flies high";
    EXPECT_NEAR(cam->Position().x - hen->Position().x, camOffset, 0.06f);
    EXPECT_NEAR((hero.node()->LocalPosition().xy() - hold).Length(), 0, 0.01f) << "the shouting moved him";
    Step(touched + 0.2 + 10.1 - Now());
    EXPECT_NEAR((hen->Position().xy() - home).Length(), 0, 0.01f);
    EXPECT_FALSE(hen->Find("fly")->GetComponent<game::FrameAnimation>()->isRun);
    EXPECT_EQ(eng->Scenes().ActiveName(), "Level8");
    Step(0.5);
    EXPECT_EQ(game::Globe::strInfo, "坐母鸡航班回家，谁也拦不住～");
    Step(1.0);
    EXPECT_EQ(eng->Scenes().ActiveName(), "Win");
}

TEST_F(Level8, LevelFivesHenDieMeansNothingHere) {
    engine::Node* henDie =
        Build(R"({"name": "henDie", "components": [{"type": "BoxCollider", "isTrigger": true}]})");
    Hero().OnTriggerEnter(engine::Contact{henDie});
    Step(2.5);
    EXPECT_EQ(W().GState(), game::GameState::playing);
    EXPECT_EQ(game::Globe::die_no, 0);
}

}  // namespace
