// The flowers of levels 71 and 72 and the rain cloud of 72, on their shipped scenes with a test voice.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/Level71.h"
#include "game/levels/Level72.h"
#include "support/GameFixture.h"

namespace {

using engine::Node;

class Flowers : public game_test::GameTest {
protected:
    Node* Stage(int i) { return Find("world/flowers/" + std::to_string(i)); }
    game::Flower71& Flower(int i) { return *Stage(i)->GetComponent<game::Flower71>(); }
    float Alpha(int i) { return Stage(i)->GetComponent<engine::SpriteRenderer>()->color.a; }
    bool Catches(int i) { return Stage(i)->GetComponent<engine::Collider>()->Enabled(); }
    Node* Cloud() { return Find("world/cloud"); }
    game::Cloud72& C() { return *Cloud()->GetComponent<game::Cloud72>(); }
    engine::ParticleSystem& Rain() {
        return *Find("world/cloud/rain")->GetComponent<engine::ParticleSystem>();
    }
    void Hit(Node* n) {
        for (auto* b : n->GetComponents<engine::Behaviour>()) b->OnParticleCollision(Find("world/piss"));
    }
    const game::World::Outcome& Out() { return game::World::outcome; }
};

TEST_F(Flowers, AStageGrowsAfterEnoughHitsAtMostTwoASecond) {
    Open("Level71");
    ASSERT_EQ(Flower(0).growLife, 300);
    Hit(Stage(0));
    Hit(Stage(0));
    EXPECT_EQ(Flower(0).LifeA(), 25);
    for (int i = 1; i < 12; ++i) {
        Step(0.5);
        Hit(Stage(0));
    }
    // The twelfth counted hit grows it: this stage fades out as the next fades in, then catches instead.
    EXPECT_EQ(Flower(0).LifeA(), 0);
    Step(1.25);
    EXPECT_GT(Alpha(1), 0.3f);
    EXPECT_LT(Alpha(0), 0.7f);
    EXPECT_TRUE(Catches(0));
    Step(1.4);
    EXPECT_FLOAT_EQ(Alpha(1), 1);
    EXPECT_FALSE(Catches(0));
    EXPECT_TRUE(Catches(1));
    EXPECT_FALSE(W().Decided());  // stage 1 is not the full-grown flower
}

TEST_F(Flowers, TheFullGrownFlowerWinsAndStopsTheStream) {
    Open("Level71");
    Step(1);
    Flower(1).Grow();
    EXPECT_TRUE(W().Decided());  // decided at once: the 34 s check or anything else has no say now
    Step(2.6);
    EXPECT_TRUE(Find("world/player")->GetComponent<game::Player69>()->PissIsOver());
    EXPECT_TRUE(Catches(2));
    Step(1);
    ASSERT_TRUE(Out().ended);
    EXPECT_EQ(Out().type, game::EndType::win);
    EXPECT_EQ(game::Globe::strInfo, "一泡尿浇开一朵花～");
}

// The empty bladder's loss at 28 s comes too late for a growth begun before it: the flower that has
// begun to open wins.
TEST_F(Flowers, ALastGrowthBegunLateInLevel72StandsAsAWin) {
    Open("Level72");
    Step(25);
    ASSERT_EQ(W().GState(), game::GameState::playing);
    Flower(1).Grow();
    Step(5);
    ASSERT_TRUE(Out().ended);
    EXPECT_EQ(Out().type, game::EndType::win);
    ASSERT_EQ(Active(), "Win");
    EXPECT_EQ(TextAt("Canvas/str"), "求雨成功，花开啦～");
}

TEST_F(Flowers, HitTheCloudAndItRainsOnceAndTheBladderClockStops) {
    Open("Level72");
    Step(2);
    Hit(Cloud());
    EXPECT_TRUE(C().Raining());
    EXPECT_EQ(Rain().maxParticles, 300);
    EXPECT_EQ(W().GState(), game::GameState::other);
    EXPECT_EQ(game::Globe::strInfo, "我就是天真~~");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Flower(i).growLife, 120);
    auto& hero = *Find("world/player")->GetComponent<game::Player72>();
    EXPECT_TRUE(hero.PissIsOver());
    EXPECT_FALSE(hero.RoutineRunning("TimeToDie"));
    // A second hit, once it rains, changes nothing.
    Flower(0).growLife = 77;
    Hit(Cloud());
    EXPECT_EQ(Flower(0).growLife, 77);
    EXPECT_EQ(W().GState(), game::GameState::other);
}

TEST_F(Flowers, TheCloudDoesNothingOnceTheOutcomeIsDecided) {
    Open("Level72");
    Step(2);
    Flower(1).Grow();  // the last growth decides a win
    Hit(Cloud());
    EXPECT_FALSE(C().Raining());
    EXPECT_EQ(W().GState(), game::GameState::end);
    Step(4);
    ASSERT_TRUE(Out().ended);
    EXPECT_EQ(Out().type, game::EndType::win);
}

// Rain that misses the flower: 15 s after the hit stage 1 must be open, 30 s after it the full flower.
TEST_F(Flowers, RainThatGrowsTooLittleLosesWithTheCloudsLines) {
    const struct {
        bool stage1Opens;
        double lostAfter;
        const char* line;
    } cases[] = {{false, 15, "我就是天真~~"}, {true, 30, "对不起，超时了！"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Open("Level72");
        Step(2);
        Hit(Cloud());
        Cloud()->SetPosition(engine::Vec2{-3, Cloud()->Position().y});  // it rains beside the flower
        if (c.stage1Opens) Stage(1)->GetComponent<engine::SpriteRenderer>()->color.a = 1;
        const double hit = Now();
        Step(c.lostAfter - 0.1);
        EXPECT_FALSE(Out().ended);
        Step(0.2);
        ASSERT_TRUE(Out().ended);
        EXPECT_EQ(Out().type, game::EndType::lose);
        EXPECT_NEAR(Now() - hit, c.lostAfter, 0.15);
        EXPECT_EQ(game::Globe::strInfo, c.line);
        Step(1.2);  // the lose screen, before the next case plays the level again
        ASSERT_EQ(Active(), "Lost");
    }
}

}  // namespace
