// The rolling hero of levels 17 to 20 and level 20's bar and sign to heaven, on their shipped scenes with
// a test voice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Contact.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Globe.h"
#include "game/levels/Level17.h"
#include "game/levels/Level20.h"
#include "support/GameFixture.h"

namespace {

using engine::Vec2;

class Rolling : public game_test::GameTest {
protected:
    engine::Body& Rig() { return *Hero().Rig(); }
    Vec2 V() { return Rig().Velocity(); }
    Vec2 At() { return Hero().node()->Position().xy(); }
    void PutHeroAt(Vec2 p) {
        Hero().node()->SetPosition(p);
        Rig().SetVelocity({0, 0});
    }
};

// The push is loudness x speed_sca along the slope of the ground under him (within two units), to the
// right; with no ground that near, or in silence, there is none. He hovers a unit over a piece built for
// the case, so that no friction blurs the push.
TEST_F(Rolling, ThePushIsTheLoudnessAlongTheGroundBelowHim) {
    ASSERT_TRUE(Load("Level17"));
    Step(0.1);
    auto& hero = *Find("world/player")->GetComponent<game::Player17>();
    ASSERT_FLOAT_EQ(hero.speed_sca, 1);
    struct Case {
        float rotation, loud, groundBelow;  // how far under his middle the ground's top is
        Vec2 push;
    } cases[] = {
        {0, 3, 1.0f, {3, 0}},
        {0, 12, 1.0f, {12, 0}},
        {25, 12, 1.0f, {12 * std::cos(25 * engine::kDeg2Rad), 12 * std::sin(25 * engine::kDeg2Rad)}},
        {-20, 6, 1.0f, {6 * std::cos(20 * engine::kDeg2Rad), -6 * std::sin(20 * engine::kDeg2Rad)}},
        {0, 0, 1.0f, {0, 0}},   // silence: no push
        {0, 12, 2.6f, {0, 0}},  // the ground too far below: none either
    };
    const Vec2 g = engine::Physics::Gravity(S());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.rotation << " deg, loudness " << c.loud << ", " << c.groundBelow);
        engine::Node* piece = Build(R"({"name": "test_ground", "layer": "Ground", "position": [60, -2],
            "components": [{"type": "BoxCollider", "size": [10, 1]}]})",
                                    Find("world/grounds"));
        piece->SetLocalRotation(c.rotation);
        // The piece's top, straight under him.
        PutHeroAt(Vec2{60, -1.5f + c.groundBelow});
        loudness = c.loud;
        Step(1.0 / 60);
        const Vec2 v0 = V();
        const double t0 = Now();
        Step(0.2);
        const float dt = static_cast<float>(Now() - t0);
        const Vec2 dv = V() - v0;
        EXPECT_NEAR(dv.x, c.push.x * dt, 0.12f * std::fabs(c.push.x * dt) + 0.01f);
        EXPECT_NEAR(dv.y - g.y * dt, c.push.y * dt, 0.12f * std::fabs(c.push.y * dt) + 0.05f);
        piece->Destroy();
        loudness = 0;
        Step(1.0 / 60);
    }
}

// The voice routine does not run beside the push: speaking would set his speed to a walk, shouting to a
// jump, and wipe out the roll. A shout on the flat only speeds him up, smoothly; in silence he rolls on.
TEST_F(Rolling, TheVoiceNeitherWalksNorJumpsHimAndHeRollsOnInSilence) {
    for (const char* scene : {"Level17", "Level20"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(Load(scene));
        Step(0.6);
        EXPECT_FALSE(Hero().RoutineRunning("MinMaxVolDo"));
        loudness = 12;
        Step(0.1);
        EXPECT_GT(V().x, 0.3f);
        EXPECT_LT(V().x, 2.0f) << "set to a walk";
        EXPECT_NEAR(V().y, 0, 0.2f) << "a jump";
        Step(0.2);
        const float fast = V().x;
        loudness = 0;
        Step(0.2);
        EXPECT_GT(V().x, 0.5f * fast) << "stopped dead in silence";
        EXPECT_LT(V().x, fast);
    }
}

TEST_F(Rolling, EveryRollingLevelSetsItsLines) {
    for (const char* scene : {"Level17", "Level18", "Level19", "Level20"}) {
        game::Globe::strInfo = game::Globe::endBtStr = "";
        ASSERT_TRUE(Load(scene));
        Step(0.1);
        EXPECT_EQ(game::Globe::strInfo, "对不起，是我蠢!") << scene;
        EXPECT_EQ(game::Globe::endBtStr, "～滚～") << scene;
    }
}

// Level 20: the sign to heaven and the spinning bar.
class Heaven : public Rolling {
protected:
    void SetUp() override {
        Rolling::SetUp();
        ASSERT_TRUE(Load("Level20"));
        sign = Find("world/heaven_sign");
        bar = Find("world/roteBar");
        ASSERT_TRUE(sign && bar);
        Step(0.6);
    }
    // Resting in the dip under the sign (or `dx` beside it), then one physics step of `loud`.
    void ShoutAtTheSign(float dx, float loud) {
        PutHeroAt(Vec2{sign->Position().x + dx, -3.6f});
        Step(0.5);
        loudness = loud;
        Step(2.0 / 60);
    }
    engine::NodeRef sign, bar;
};

TEST_F(Heaven, OnlyAScreamAtTheSignStartsTheAscension) {
    struct Case {
        float dx, loud;
        bool ascends;
    } cases[] = {{0, 39, false}, {0, 12, false}, {0, 40, true}, {2.0f, 45, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " from the sign at " << c.loud);
        ASSERT_TRUE(Load("Level20"));
        sign = Find("world/heaven_sign");
        loudness = 0;
        Step(0.6);
        ShoutAtTheSign(c.dx, c.loud);
        EXPECT_EQ(W().GState() == game::GameState::other, c.ascends);
        EXPECT_EQ(!Rig().simulated, c.ascends);
    }
}

// Out of the physics he rises out of sight; heaven comes in, then its cars with a horn, and the win 8.5 s
// after the scream.
TEST_F(Heaven, TheAscensionShowsHeavenAndWinsEightAndAHalfSecondsLater) {
    ShoutAtTheSign(0, 45);
    ASSERT_EQ(W().GState(), game::GameState::other);
    const double shout = Now();
    loudness = 0;
    EXPECT_FALSE(Shown("Canvas/moveBg"));
    Step(1.6);
    EXPECT_NEAR(At().y, 10, 1e-3);
    EXPECT_FALSE(Shown("world/heaven"));
    Step(1.0);  // 2.6 s
    EXPECT_TRUE(Shown("world/heaven"));
    EXPECT_FALSE(Shown("world/heaven/cars"));
    Step(1.0);  // 3.6 s
    EXPECT_NEAR(Find("world/heaven/bc")->GetComponent<engine::SpriteRenderer>()->color.a, 1, 1e-3);
    EXPECT_EQ(Plays("sound/car_call"), 0);
    Step(1.0);  // 4.6 s
    EXPECT_TRUE(Shown("world/heaven/cars"));
    EXPECT_EQ(Plays("sound/car_call"), 1);
    EXPECT_FALSE(game::World::outcome.ended);
    Step(4.0);
    ASSERT_TRUE(game::World::outcome.ended);
    EXPECT_EQ(game::World::outcome.type, game::EndType::win);
    EXPECT_NEAR(game::World::outcome.endTime - shout, 8.5, 0.05);
    EXPECT_EQ(game::Globe::strInfo, "喊破喉咙，上了天堂～");
}

// The bar swats him away once: his speed goes, the bar spins five times as fast and is closed, so a second
// touch changes nothing more.
TEST_F(Heaven, TheBarSwatsHimOnce) {
    testing_support::LogCapture log;
    engine::Body* barBody = bar->GetComponent<engine::Body>();
    const float spin = barBody->AngularVelocity();
    Rig().SetVelocity({4, 0});
    engine::Contact touch;
    touch.other = bar.Get();
    touch.otherBody = bar.Get();
    auto& hero = *Find("world/player")->GetComponent<game::Player20>();
    hero.OnContactEnter(touch);
    EXPECT_EQ(V(), Vec2(0, 0));
    EXPECT_NEAR(barBody->AngularVelocity(), spin * 5, 1e-3);
    EXPECT_EQ(bar->name, "roteBar_");
    EXPECT_TRUE(W().Decided());
    EXPECT_EQ(game::Globe::strInfo, "被风车拍飞了！");
    hero.OnContactEnter(touch);
    EXPECT_NEAR(barBody->AngularVelocity(), spin * 5, 1e-3);
    const bool logged = std::any_of(log.lines.begin(), log.lines.end(),
                                    [](const std::string& l) { return l.rfind("collision speed=(4", 0) == 0; });
    EXPECT_TRUE(logged);
}

}  // namespace
