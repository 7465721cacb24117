#include <gtest/gtest.h>

#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GameFixture.h"

namespace {

// The apple tree, over the shipped Level4 scene. The hero is put into the tree's trigger by hand, where
// the apple lands just clear of him.
class Level4 : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(Load("Level4"));
        apple = Find("tree/apple");
        ASSERT_TRUE(apple);
        left = apple->Child(0);
        right = apple->Child(1);
    }
    void PutHeroAt(float x) { Hero().node()->SetPosition(engine::Vec2{x, -3.17f}); }
    float Vx(const engine::NodeRef& half) { return half->GetComponent<engine::Body>()->Velocity().x; }
    float Alpha(const engine::NodeRef& half) { return half->GetComponent<engine::SpriteRenderer>()->color.a; }

    engine::NodeRef apple, left, right;
};

TEST_F(Level4, TheTreeDropsOneAppleThatSplitsAndGoesHoweverOftenHePasses) {
    EXPECT_FALSE(apple->ActiveSelf());
    PutHeroAt(1.0f);
    Step(0.1);
    EXPECT_TRUE(apple->ActiveSelf());
    EXPECT_EQ(Find("tree"), nullptr) << "the tree is closed once it has dropped its apple";
    // Out and back in half a second later: a second pass must not drop (or split) it again.
    PutHeroAt(-1.0f);
    Step(0.2);
    PutHeroAt(1.0f);
    Step(0.75);  // one second after the first pass: the halves jump apart
    EXPECT_LT(Vx(left), -0.3f);
    EXPECT_GT(Vx(right), 0.3f);
    Step(0.55);  // when a second pass would have split them again, they have come to rest
    EXPECT_NEAR(Vx(left), 0, 0.1);
    EXPECT_NEAR(Vx(right), 0, 0.1);
    Step(0.55);  // two seconds after the first pass they fade, and 0.2 s later the apple is gone
    EXPECT_LT(Alpha(left), 1.0f);
    Step(0.3);
    EXPECT_FALSE(apple);
    EXPECT_EQ(W().GState(), game::GameState::playing);
}

// An end while the apple lies there stops what is still to come: within the first second no split,
// within the second no fade.
TEST_F(Level4, AnEarlyEndStopsTheApple) {
    struct Case {
        double endAfter, lookAt;
        bool split;
    };
    for (const Case& c : {Case{0.5, 1.1, false}, Case{1.2, 2.1, true}}) {
        SCOPED_TRACE(c.endAfter);
        TearDown();
        SetUp();
        PutHeroAt(1.0f);
        Step(0.1);
        Step(c.endAfter - 0.1);
        W().End(game::EndType::lose, "");
        Step(c.lookAt - c.endAfter);
        ASSERT_TRUE(apple);
        EXPECT_EQ(Vx(right) > 0.05f || right->Position().x - left->Position().x > 0.3f, c.split);
        EXPECT_FLOAT_EQ(Alpha(left), 1.0f);
        EXPECT_FLOAT_EQ(Alpha(right), 1.0f);
    }
}

// Floor pieces give way without a sound here, and the voice is heard at once; the base hero (level 1)
// cracks them and is deaf for a second.
TEST_F(Level4, FloorPiecesGiveWaySilentlyAndKeepTheVoice) {
    struct Case {
        const char* scene;
        bool accident, jumpsAtOnce;
    };
    for (const Case& c : {Case{"Level4", false, true}, Case{"Level1", true, false}}) {
        SCOPED_TRACE(c.scene);
        TearDown();
        GameTest::SetUp();
        ASSERT_TRUE(Load(c.scene));
        engine::Node* piece = Build(R"({"name": "crumb", "tag": "groundDown", "position": [-1.6, -3.3],
            "components": [{"type": "BoxCollider", "size": [0.6, 0.6], "isTrigger": true}]})");
        loudness = 3;
        Step(0.8);
        ASSERT_FALSE(piece->ActiveSelf());
        EXPECT_EQ(Plays("sound/accident") > 0, c.accident);
        loudness = 12;
        Step(0.4);
        EXPECT_EQ(Hero().Rig()->Velocity().y > 1.0f, c.jumpsAtOnce);
    }
}

}  // namespace
