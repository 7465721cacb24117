// The snake levels 85 to 88 on their shipped scenes with a test voice: the snake's crawl home, who counts
// as beside it, the holds of 86 and 87, and the bites of 88 against an outcome already decided.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "game/hero/FrameAnimation.h"
#include "game/levels/Level85.h"
#include "game/levels/Level86.h"
#include "game/levels/Level87.h"
#include "game/levels/Level88.h"
#include "support/GameFixture.h"

namespace {

using engine::Node;
using States = game::Player85::States;

class Snake : public game_test::GameTest {
protected:
    game::Player85& P() { return *Find("world/player")->GetComponent<game::Player85>(); }
    // Wherever it is: in the world, or in his hands.
    Node* SnakeNode() { return Find("snake"); }
    game::Snake85& S85() { return *SnakeNode()->GetComponent<game::Snake85>(); }
    // A level that ended asks for its end screen a second later: the next case starts in a fresh game.
    void Fresh() {
        TearDown();
        SetUp();
    }
    float HeroX() { return Find("world/player")->Position().x; }
    // Steps until the hero has pulled the snake back to the target (at most `seconds`).
    bool StepUntilDragOver(testing_support::LogCapture& log, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !log.Has("drag over"); ++i) Frames(1);
        return log.Has("drag over");
    }
};

TEST_F(Snake, EverySnakeLevelSetsItsLinesAtStart) {
    for (const char* scene : {"Level85", "Level86", "Level87", "Level88"}) {
        game::Globe::strInfo = game::Globe::endBtStr = "";
        Open(scene);
        EXPECT_EQ(game::Globe::strInfo, "对不起，我天真!") << scene;
        EXPECT_EQ(game::Globe::endBtStr, "我不怕") << scene;
    }
}

// Home is half a unit past the screen's right edge, four seconds away from wherever the snake sets off.
TEST_F(Snake, ALetGoSnakeTakesFourSecondsHomeFromWhereverItIs) {
    for (float from : {3.0f, -2.0f}) {
        SCOPED_TRACE(from);
        Fresh();
        Open("Level85");
        const float home = S85().EndX();
        SnakeNode()->SetPosition(engine::Vec2{from, SnakeNode()->Position().y});
        S85().Move();
        Step(2);
        EXPECT_NEAR(SnakeNode()->Position().x, (from + home) / 2, 0.05f);
        Step(1.9);
        EXPECT_FALSE(game::World::outcome.ended);
        Step(0.2);
        ASSERT_TRUE(game::World::outcome.ended);
        EXPECT_EQ(game::World::outcome.type, game::EndType::lose);
        EXPECT_EQ(game::Globe::strInfo, "对不起，让你回家了!");
    }
}

// Beside the snake is within 1 of its tail on either side: a hero far past it is not beside it, so he can
// neither grab it from there nor be bitten, and a jump there is for nothing.
TEST_F(Snake, BesideTheSnakeIsWithinOneOfItsTailOnEitherSide) {
    const struct {
        float snakeMinusHero;
        bool near;
    } cases[] = {{1.0f, true}, {1.2f, false}, {0.3f, true}, {-0.5f, true}, {-1.0f, true}, {-3.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.snakeMinusHero);
        Fresh();
        Open("Level88");
        S85().Stop(false);
        SnakeNode()->SetPosition(engine::Vec2{HeroX() + c.snakeMinusHero, SnakeNode()->Position().y});
        EXPECT_EQ(P().NearSnake(), c.near);
        auto& p88 = static_cast<game::Player88&>(P());
        EXPECT_EQ(p88.ToJump(), c.near);
        EXPECT_EQ(W().Decided(), !c.near);
        if (!c.near) {
            EXPECT_EQ(game::Globe::strInfo, "对不起，我神经了~");
        }
    }
}

TEST_F(Snake, LettingGoAtTheTargetStopsTheHoldAndTheNextPullCountsAfresh) {
    Open("Level86");
    testing_support::LogCapture log;
    loudness = 3;
    ASSERT_TRUE(StepUntilDragOver(log, 10));
    Step(1.5);
    loudness = 0;  // lets go for a moment; the snake crawls off and he takes it again at once
    Step(0.1);
    EXPECT_EQ(P().state, States::stand);
    loudness = 3;
    Step(0.2);
    EXPECT_EQ(P().state, States::drag);
    Step(1.6);
    EXPECT_FALSE(W().Decided()) << "the hold before he let go counted";
    Step(0.5);
    EXPECT_TRUE(W().Decided());
    EXPECT_EQ(game::World::outcome.type, game::EndType::win);
}

// The pull back wins nothing; once okTime has passed, two seconds of holding without a break do.
TEST_F(Snake, Level87WinsOnlyForTwoSecondsHeldAfterOkTime) {
    ASSERT_TRUE(Load("Level87"));
    static_cast<game::Player87&>(P()).okTime = 6;
    testing_support::LogCapture log;
    loudness = 3;
    ASSERT_TRUE(StepUntilDragOver(log, 6));
    EXPECT_FALSE(W().Decided()) << "the target is no win here";
    Step(6 + 1.5 - Now());
    loudness = 0;  // a break after a second and a half of counting
    Step(0.1);
    loudness = 3;
    Step(1.8);
    EXPECT_FALSE(W().Decided());
    Step(0.4);
    ASSERT_TRUE(W().Decided());
    EXPECT_EQ(S85().state, game::Snake85::States::die);
    Step(1.6);
    EXPECT_EQ(game::World::outcome.type, game::EndType::win);
    EXPECT_EQ(game::Globe::strInfo, "坚持一分钟，蛇累死了～");
}

// Level 88's snake bites at least once: a scene that says fewer bites is refused as it loads.
TEST_F(Snake, FewerThanOneBiteIsRefused) {
    ASSERT_TRUE(Load("Level88"));
    engine::SceneLoader loader(eng->Types(), eng->Res());
    for (const char* bites : {"0", "0.5", "-1"}) {
        std::string err;
        const auto node = nlohmann::json::parse(
            std::string(R"({"name": "hero88", "components": [{"type": "Player88", "attackNo": )") + bites +
            "}]}");
        EXPECT_EQ(loader.InstantiateJson(S(), node, nullptr, err), nullptr) << bites;
        EXPECT_NE(err.find("Player88.attackNo: must be 1.0 or more"), std::string::npos) << err;
    }
}

// A bite that lands once the level is decided bites nothing, and the moment he is stunned after a bite he
// escaped does not put a decided level back into play.
TEST_F(Snake, ABiteAfterTheOutcomeLeavesItStanding) {
    enum class When { beforeTheBiteLands, whileHeIsStunned };
    for (When when : {When::beforeTheBiteLands, When::whileHeIsStunned}) {
        SCOPED_TRACE(when == When::beforeTheBiteLands ? "before the bite lands" : "while he is stunned");
        Fresh();
        engine::Random::Seed(1);  // the snake looks first at 12 s: it is held then
        Open("Level88");
        loudness = 3;
        Step(12.1 - Now());
        ASSERT_EQ(S85().state, game::Snake85::States::attack);
        if (when == When::whileHeIsStunned) {
            loudness = 12;  // a short shout jumps him clear
            Step(0.25);
            loudness = 0;
            Step(0.75);
            ASSERT_EQ(W().GState(), game::GameState::said);
        }
        ASSERT_TRUE(W().EndAfter(2, game::EndType::win, "won"));
        Step(1.2);
        EXPECT_EQ(W().GState(), game::GameState::end);
        EXPECT_NE(game::Globe::strInfo, "小样，竟敢咬我!!!");
        EXPECT_EQ(S85().state, game::Snake85::States::attack) << "it turned for home after the end";
        Step(1);
        EXPECT_EQ(game::World::outcome.type, game::EndType::win);
        EXPECT_EQ(game::Globe::strInfo, "won");
    }
}

// The hint's film: the man walks up to the snake in 3 s, takes it and drags it back (2 units in 5-5's
// hint, 3 in 5-8's, where he then jumps clear of the bite and lets the snake go).
TEST_F(Snake, TheHintDragsTheSnakeBackAndJumpsClearOfTheBite) {
    const struct {
        const char* scene;
        float dragged;
        bool jumps;
    } cases[] = {{"Tip85", 2, false}, {"Tip88", 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        Fresh();
        Open(c.scene);
        Node* man = Find("man");
        Step(3.05);
        EXPECT_NEAR(man->Position().x, 2, 0.05f);
        EXPECT_EQ(SnakeNode()->Parent(), man);
        EXPECT_TRUE(Shown("man/body/drag"));
        Step(0.1 + 1.5 * c.dragged);
        EXPECT_NEAR(man->Position().x, 2 - c.dragged, 0.05f);
        EXPECT_FALSE(Find("man/body/drag")->GetComponent<game::FrameAnimation>()->isRun);
        if (!c.jumps) continue;
        Step(5);
        EXPECT_EQ(S85().state, game::Snake85::States::attack);
        EXPECT_TRUE(Shown("man/body/stand"));
        EXPECT_LT(man->GetComponent<engine::Body>()->Velocity().x, -5);
        EXPECT_NE(SnakeNode()->Parent(), man) << "the snake flies off with him";
        Step(0.4);
        EXPECT_EQ(S85().state, game::Snake85::States::move);
        EXPECT_FALSE(engine::Tween::IsTweening(SnakeNode())) << "it was stopped at once";
    }
}

}  // namespace
