// The peeing hero and the ant of levels 69 and 70, and the pits of 70, on their shipped scenes with a test
// voice.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/ParticleSystem.h"
#include "engine/tween/PathTween.h"
#include "game/levels/Level69.h"
#include "game/levels/Level70.h"
#include "support/GameFixture.h"

namespace {

using engine::Node;

class Pee : public game_test::GameTest {
protected:
    game::Player69& P() { return *Find("world/player")->GetComponent<game::Player69>(); }
    engine::ParticleSystem& Stream() { return *Find("world/piss")->GetComponent<engine::ParticleSystem>(); }
    Node* AntNode() { return Find("world/ant"); }
    game::Ant69& Ant() { return *AntNode()->GetComponent<game::Ant69>(); }
    // A stream drop lands on `n`, as the physics tells it.
    void Hit(Node* n) {
        for (auto* b : n->GetComponents<engine::Behaviour>()) b->OnParticleCollision(Find("world/piss"));
    }
    // The stream's velocity over lifetime is the speed s at an angle of 9 s degrees.
    void ExpectArcOf(float s) {
        const float a = 9 * s * engine::kDeg2Rad;
        EXPECT_NEAR(Stream().velocityOverLifetime.x, s * std::cos(a), 1e-4f);
        EXPECT_NEAR(Stream().velocityOverLifetime.y, s * std::sin(a), 1e-4f);
    }
};

TEST_F(Pee, EveryPeeLevelSetsItsLinesAtStart) {
    const struct {
        const char* scene;
        const char* line;
    } cases[] = {{"Level69", "对不起，是我不会尿~"},
                 {"Level70", "是我不够坑~"},
                 {"Level71", "对不起，是我不会尿~"},
                 {"Level72", "对不起，是我不会尿~"}};
    for (const auto& c : cases) {
        game::Globe::strInfo = game::Globe::endBtStr = "";
        Open(c.scene);
        EXPECT_EQ(game::Globe::strInfo, c.line) << c.scene;
        EXPECT_EQ(game::Globe::endBtStr, "我要尿") << c.scene;
    }
}

TEST_F(Pee, AKeptUpSoundRaisesTheStreamToItsCapAndSilenceLetsItSink) {
    Open("Level69");
    Step(2);
    EXPECT_GE(P().PissSpeed(), 0.96f);  // silence never takes it much below 1
    EXPECT_LE(P().PissSpeed(), 1.0f);
    ExpectArcOf(P().PissSpeed());
    for (float voice : {3.0f, 12.0f}) {  // speaking and shouting alike
        loudness = voice;
        Step(6);
        // A push below 7.5 may end at 7.6; none goes further.
        EXPECT_GE(P().PissSpeed(), 7.5f) << voice;
        EXPECT_LE(P().PissSpeed(), 7.6f + 1e-4f) << voice;
        ExpectArcOf(P().PissSpeed());
    }
    loudness = 0;
    Step(0.5);
    EXPECT_LT(P().PissSpeed(), 7.0f);  // it sinks back within a fraction of a second...
    Step(4);
    EXPECT_LT(P().PissSpeed(), 1.04f);  // ...and all the way
}

TEST_F(Pee, ABladderRunDryStopsTheStreamAndTheVoiceMovesItNoMore) {
    Open("Level69");
    loudness = 3;
    Step(6);
    testing_support::LogCapture log;
    P().StartPissOver();
    P().StartPissOver();  // a second end that stops him peeing changes nothing
    EXPECT_EQ(log.Count("piss over"), 1);
    EXPECT_TRUE(P().PissIsOver());
    Step(0.5);  // 0.4 less each physics step
    EXPECT_LE(P().PissSpeed(), 1.0f);
    EXPECT_FALSE(Stream().looping);
    const float s = P().PissSpeed();
    Step(2);
    EXPECT_EQ(P().PissSpeed(), s);
    EXPECT_FALSE(Stream().IsPlaying());  // it stopped after its cycle
}

TEST_F(Pee, HitsOnTheAntCountOnceASecondAndTheHeroIsGladOfThem) {
    Open("Level69");
    Step(0.1);
    ASSERT_EQ(Ant().life, 30);
    Hit(AntNode());
    Hit(AntNode());
    EXPECT_EQ(Ant().life, 27);
    Step(0.5);
    Hit(AntNode());
    EXPECT_EQ(Ant().life, 27);
    Step(0.55);
    EXPECT_TRUE(Shown("world/player/head/jump"));
    Hit(AntNode());
    EXPECT_EQ(Ant().life, 24);
    Step(2.1);  // a second without a hit
    EXPECT_TRUE(Shown("world/player/head/init"));
    // The life bar follows the ant, as long as its life.
    EXPECT_NEAR(Find("world/antLifeBar")->Position().x, AntNode()->Position().x, 1e-4f);
    EXPECT_FLOAT_EQ(Find("world/antLifeBar")->LocalScale().x, 24);
}

TEST_F(Pee, TheAntAtTheEndOfItsWalkLosesTheLevel) {
    Open("Level69");
    auto* walk = AntNode()->GetComponent<engine::PathTween>();
    ASSERT_NE(walk, nullptr);
    walk->Handle().Complete();
    Frames(1);
    EXPECT_TRUE(P().PissIsOver());
    ASSERT_TRUE(game::World::outcome.ended);
    EXPECT_EQ(game::World::outcome.type, game::EndType::lose);
    EXPECT_EQ(game::Globe::strInfo, "对不起，是我不会尿~");
}

// A drowned ant that later stands over a deep pit does not die a second time: it turns over and sinks
// once, and the level is won once.
TEST_F(Pee, TheAntDiesOnceThoughDrownedAndThenOverADeepPit) {
    Open("Level70");
    Step(0.1);
    Ant().life = 3;
    const engine::Vec3 at = AntNode()->Position();
    const engine::Vec2 sc = AntNode()->LocalScale();
    Hit(AntNode());
    ASSERT_TRUE(Ant().Dead());
    ASSERT_TRUE(W().Decided());
    // Right over the deepest pit, dug far past the hero's 0.3.
    Node* pit = Find("world/pits/150");
    AntNode()->SetPosition(engine::Vec3{pit->Position().x, at.y, at.z});
    pit->GetComponent<game::Pit70>()->down_dis = 1;
    Step(0.5);
    EXPECT_NEAR(AntNode()->Position().y, at.y - 0.1f, 1e-4f);  // drowned: sunk by 0.1, not also by 0.3
    EXPECT_FLOAT_EQ(AntNode()->LocalScale().y, -sc.y);         // belly up, once
    Step(2.3);
    ASSERT_TRUE(game::World::outcome.ended);
    EXPECT_EQ(game::World::outcome.type, game::EndType::win);
    EXPECT_EQ(game::Globe::strInfo, "挖个坑，蚂蚁自己跳进去了～");
}

TEST_F(Pee, TheAntFallsIntoAPitOnlyOnceItIsDeepEnough) {
    Open("Level70");
    Step(0.1);
    auto* walk = AntNode()->GetComponent<engine::PathTween>();
    walk->Kill();
    Node* pit = Find("world/pits/150");
    auto& p = *pit->GetComponent<game::Pit70>();
    const engine::Vec3 at = AntNode()->Position();
    AntNode()->SetPosition(engine::Vec3{pit->Position().x + 0.15f, at.y, at.z});
    p.down_dis = 0.3f;
    Step(0.2);
    EXPECT_FALSE(Ant().Dead());  // beside it, not over it
    AntNode()->SetPosition(engine::Vec3{pit->Position().x + 0.05f, at.y, at.z});
    p.down_dis = 0.29f;
    Step(0.2);
    EXPECT_FALSE(Ant().Dead());  // over it, but not deep enough
    p.down_dis = 0.3f;
    Step(0.2);
    EXPECT_TRUE(Ant().Dead());
    EXPECT_NEAR(AntNode()->Position().y, at.y - 0.3f, 1e-4f);  // it drops by the hero's down_dis
}

TEST_F(Pee, APitDigsAsFastAsItsNameSaysAndANameThatIsNoNumberNeverDeepens) {
    const struct {
        const char* name;
        int index;
        bool complains;
    } cases[] = {{"150", 150, false}, {"1", 1, false},          {"deep", 0, true},
                 {"12abc", 0, true},  {"99999999999", 0, true}, {"", 0, true}};
    Open("Level70");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        Node* pit = Build(R"({"name": "x", "position": [5, -5], "components": [{"type": "Pit70"}]})",
                          Find("world/pits"));
        pit->name = c.name;
        Frames(1);
        auto& p = *pit->GetComponent<game::Pit70>();
        EXPECT_EQ(p.Index(), c.index);
        EXPECT_EQ(log.Has("err: pit name is not a number"), c.complains);
        const float y0 = pit->Position().y;
        Hit(pit);
        Step(0.1);
        Hit(pit);  // too soon: counts nothing
        Step(0.5);
        Hit(pit);
        const float step = 0.0004f * static_cast<float>(c.index);
        EXPECT_NEAR(p.down_dis, 2 * step, 1e-6f);
        EXPECT_NEAR(pit->Position().y, y0 - 2 * step, 1e-5f);
        pit->Destroy();
        Frames(1);
    }
}

TEST_F(Pee, TheAntWatcherRunsOnlyWhileThereIsAnActiveAnt) {
    const struct {
        const char* scene;
        bool hideAnt, watching;
    } cases[] = {{"Level69", false, true},
                 {"Level69", true, false},
                 {"Level71", false, false},
                 {"Level72", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene + std::string(c.hideAnt ? ", ant hidden" : ""));
        ASSERT_TRUE(Load(c.scene));
        if (c.hideAnt) Find("world/ant")->SetActive(false);
        Step(1.5);
        EXPECT_EQ(P().RoutineRunning("SetAtAntLook"), c.watching);
    }
}

}  // namespace
