// The slingshot of levels 13 and 16, the cloud of level 16 and the stamps of level 14, on their shipped
// scenes with a test voice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/Level13.h"
#include "game/levels/Level16.h"
#include "game/screens/StrInfo.h"
#include "support/GameFixture.h"

namespace {

using engine::Vec2;

class Sling : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(Load("Level13"));
    }
    game::Player13& P() { return *Find("world/player")->GetComponent<game::Player13>(); }
    Vec2 HeroAt() { return P().node()->Position().xy(); }
    Vec2 PouchAt() { return Find("world/slingshot/right_band/pouch")->Position().xy(); }
    float LeftBand() { return Find("world/slingshot/left_band")->LocalScale().x; }
    bool Fired() { return P().Rig()->bodyType == engine::BodyType::Dynamic; }
    // Walked into the sling's trigger, seated in the pouch, the draw listening.
    void Seat() {
        Step(0.6);
        P().node()->SetPosition(Find("world/slingshot/slingshot_trigger")->Position().xy());
        Step(1.2);
        ASSERT_TRUE(P().RoutineRunning("startSlingshot"));
        rest = HeroAt();
    }
    // Loud for `on`, then quiet for `off`, `times` times.
    void Pulse(float level, double on, double off, int times) {
        for (int i = 0; i < times; ++i) {
            loudness = level;
            Step(on);
            loudness = 0;
            Step(off);
        }
    }
    Vec2 rest;
};

TEST_F(Sling, ShoutingWithBreaksShorterThanALetGoNeverFires) {
    Seat();
    loudness = 12;  // a shout: the sling, not a jump, takes it
    Step(0.8);
    ASSERT_GT(LeftBand(), 2);
    Pulse(12, 0.15, 0.05, 15);  // 3 s of shouting with short breaks
    Pulse(12, 0.12, 0.0667, 5);
    EXPECT_FALSE(Fired());
    EXPECT_TRUE(P().InSling());
    // The voice walked and jumped nothing: he sits where the pouch is.
    EXPECT_LT((HeroAt() - PouchAt()).Length(), 0.15f);
    EXPECT_LT(HeroAt().x, rest.x - 1);
}

TEST_F(Sling, OnceArmedTwoQuietReadingsATenthApartLetGo) {
    Seat();
    loudness = 3;
    Step(0.8);
    loudness = 0;
    Step(0.09);  // one quiet reading at most so far
    EXPECT_FALSE(Fired());
    Step(0.12);
    ASSERT_TRUE(Fired());
    EXPECT_FALSE(P().InSling());
    const Vec2 v = P().Rig()->Velocity();
    EXPECT_GT(v.x, 0);
    EXPECT_GT(v.y, 0);
    Step(0.3);
    EXPECT_NEAR(LeftBand(), 1, 1e-4);  // the bands spring back
    EXPECT_NEAR(Find("world/slingshot/right_band")->LocalScale().x, 1, 1e-4);
}

TEST_F(Sling, AnUnarmedDrawNeverFiresHoweverLongTheSilence) {
    Seat();
    loudness = 3;
    Step(0.25);  // about five readings: the left band near 1.5, short of 2
    loudness = 0;
    Step(5);
    EXPECT_GT(LeftBand(), 1.2f);
    EXPECT_LT(LeftBand(), 1.8f);
    EXPECT_FALSE(Fired());
    EXPECT_TRUE(P().RoutineRunning("startSlingshot"));
    // Drawing on from there arms it and lets go as usual.
    loudness = 3;
    Step(0.5);
    loudness = 0;
    Step(0.3);
    EXPECT_TRUE(Fired());
}

TEST_F(Sling, TheDrawReadsTheVoiceEveryTwentyFifthOfASecondWhateverTheDisplaysRate) {
    // The level's balance is the draw per second of voice: it must not follow the frame rate.
    for (int hz : {30, 60, 144}) {
        SCOPED_TRACE(hz);
        ASSERT_TRUE(Load("Level13"));
        Seat();
        testing_support::LogCapture log;
        loudness = 3;
        for (int f = 0; f < hz; ++f) eng->Frame(1.0 / hz);  // one second of voice
        const auto readings = std::count_if(log.lines.begin(), log.lines.end(),
                                            [](const std::string& l) { return l.starts_with("vol="); });
        EXPECT_NEAR(static_cast<double>(readings), 25, 1);
        loudness = 0;
    }
}

TEST_F(Sling, TheLongerTheDrawTheFasterAndFlatterTheShot) {
    struct Case {
        float draw, degrees, speed;
    } cases[] = {{5, 15, 30}, {0.5f, 19.5f, 3}, {25, 0, 150}};
    // A cloud over the sling that the shot must pass.
    engine::Node* cloud =
        Build(R"({"name": "cloud", "components": [{"type": "BoxCollider", "size": [2, 1]}]})", Find("world"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        cloud->GetComponent<engine::BoxCollider>()->SetEnabled(true);
        P().Rig()->bodyType = engine::BodyType::Kinematic;
        const Vec2 at = HeroAt();
        P().ShootPlayer(at + Vec2{c.draw * 0.6f, c.draw * 0.8f});  // any direction: only the length counts
        const Vec2 v = P().Rig()->Velocity();
        const float a = c.degrees * engine::kDeg2Rad;
        EXPECT_NEAR(v.x, c.speed * std::cos(a), 1e-3);
        EXPECT_NEAR(v.y, c.speed * std::sin(a), 1e-3);
        EXPECT_TRUE(Fired());
        EXPECT_FALSE(cloud->GetComponent<engine::BoxCollider>()->Enabled());
    }
}

TEST_F(Sling, TheLeversMoveTheSlingAndTakeTheGroundAway) {
    engine::Node* sling = Find("world/slingshot");
    for (float y : {-5.0f, -0.9f, -5.0f}) {  // down from high, up from low
        P().SwitchDo("switch");
        Step(1.1);
        EXPECT_NEAR(sling->Position().y, y, 1e-3);
    }
    engine::Node* ground1 = Find("world/grounds/ground1");
    P().SwitchDo("switch1");
    Step(0.4);
    EXPECT_TRUE(ground1->ActiveSelf());
    Step(0.2);
    EXPECT_FALSE(ground1->ActiveSelf());
}

TEST_F(Sling, WaitingInTheSlingTheHeroStaysInThePouch) {
    Step(0.6);
    loudness = 3;  // still talking as he walks in and is lifted
    P().node()->SetPosition(Find("world/slingshot/slingshot_trigger")->Position().xy() + Vec2{0, -1});
    Step(0.3);
    loudness = 0;
    Step(5);  // a long think before drawing: nothing nudges or walks him out of it
    EXPECT_TRUE(P().InSling());
    EXPECT_LT((HeroAt() - PouchAt()).Length(), 1e-3f);
}

TEST_F(Sling, TalkingAllTheWayUpDoesNotSendHimDriftingOffThePouch) {
    // He walks in talking and goes on talking while he is lifted, falling quiet as he is seated: the
    // voice must not have walked him on, or the kinematic hero would drift off the pouch.
    Step(0.6);
    const Vec2 trigger = Find("world/slingshot/slingshot_trigger")->Position().xy();
    P().node()->SetPosition(Vec2{trigger.x - 1.0f, HeroAt().y});
    loudness = 3;
    for (int f = 0; f < 180 && !P().InSling(); ++f) Step(1.0 / 60);
    ASSERT_TRUE(P().InSling());
    Step(0.95);
    loudness = 0;
    Step(0.3);
    const Vec2 seated = HeroAt();
    Step(1);
    EXPECT_TRUE(P().InSling());
    EXPECT_LT((HeroAt() - seated).Length(), 1e-3f);
}

TEST_F(Sling, TheTriggerSeatsTheHeroOnceAndSetsTheLines) {
    engine::Node* trigger = Find("world/slingshot/slingshot_trigger");
    P().node()->SetPosition(trigger->Position().xy());
    Step(0.1);
    EXPECT_EQ(game::Globe::endBtStr, "我要射");
    EXPECT_EQ(trigger->name, "slingshot_trigger_");
    EXPECT_TRUE(P().InSling());
    Step(1.1);
    EXPECT_LT((HeroAt() - PouchAt()).Length(), 1e-3f);
}

// Level 16: the cloud that drifts left and carries the hero.
class Cloud : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(Load("Level16"));
        cloud = Find("world/clouds/cloud");
        player = Find("world/player")->GetComponent<game::Player16>();
    }
    // Found once: riding, the hero is the cloud's child.
    game::Player16& P() { return *player; }
    engine::Node* hero() { return P().node(); }
    engine::Node* cloud = nullptr;
    game::Player16* player = nullptr;
};

TEST_F(Cloud, TheHeroOnTheCloudDriftsWithItUntilHeDropsBelowIt) {
    Step(9.8);  // the cloud is over the ledge now, past the sling
    hero()->SetPosition(cloud->Position().xy() + Vec2{0.3f, 1.0f});
    Step(0.5);
    ASSERT_TRUE(P().Riding());
    EXPECT_NEAR(P().Rig()->Velocity().x, 0, 0.05);
    const float x0 = hero()->Position().x, cx0 = cloud->Position().x;
    Step(2);
    EXPECT_TRUE(P().Riding());
    EXPECT_NEAR(cloud->Position().x - cx0, -1, 0.05);  // 100 units in 200 s
    EXPECT_NEAR(hero()->Position().x - x0, -1, 0.05);
    EXPECT_GT(hero()->Position().y, cloud->Position().y);
    // Talking walks him off the cloud's right end; below it he is the world's again.
    loudness = 3;
    Step(0.4);
    loudness = 0;
    Step(1.5);  // off the end, down on the ledge, slid to a stop
    EXPECT_FALSE(P().Riding());
    EXPECT_EQ(hero()->Parent(), Find("world"));
    EXPECT_LT(hero()->Position().y, cloud->Position().y);
    const float x1 = hero()->Position().x;
    Step(1);
    EXPECT_NEAR(hero()->Position().x, x1, 0.05);  // no longer carried
}

TEST_F(Cloud, AJumpFromTheCloudLeavesItAndTheCloudsLineStaysUntold) {
    Step(7.8);
    hero()->SetPosition(cloud->Position().xy() + Vec2{0.3f, 1.0f});
    Step(0.5);
    ASSERT_TRUE(P().Riding());
    EXPECT_EQ(game::Globe::strInfo, "") << "a firm cloud has nothing to tell";
    loudness = 12;  // a shout: he jumps up off the cloud
    Step(0.2);
    loudness = 0;
    EXPECT_FALSE(P().Riding()) << "in the air, the cloud no longer carries him";
    EXPECT_EQ(hero()->Parent(), Find("world"));
    EXPECT_GT(P().Rig()->Velocity().x, 2) << "his own jump, to the right";
}

TEST_F(Cloud, TheSlingIsInFullViewAndClearOfTheCloud) {
    Step(0.1);
    const auto* cam = engine::Camera::Main(S());
    const engine::Vec2 c = cam->node()->Position().xy();
    const float halfH = cam->orthographicSize, halfW = halfH * 540.0f / 960.0f;
    const engine::Rect cloudBox = cloud->GetComponent<engine::SpriteRenderer>()->WorldBounds();
    for (auto* sr : Find("world/slingshot")->GetComponentsInChildren<engine::SpriteRenderer>()) {
        SCOPED_TRACE(sr->node()->name);
        const engine::Rect b = sr->WorldBounds();
        EXPECT_GE(b.x, c.x - halfW);
        EXPECT_LE(b.x + b.w, c.x + halfW);
        EXPECT_TRUE(b.x + b.w <= cloudBox.x || b.y >= cloudBox.y + cloudBox.h || b.y + b.h <= cloudBox.y)
            << "behind the cloud";
    }
}

TEST_F(Cloud, SittingInTheSlingMakesTheCloudSoft) {
    hero()->SetPosition(Find("world/slingshot/slingshot_trigger")->Position().xy());
    Step(0.1);
    auto boxes = cloud->GetComponents<engine::BoxCollider>();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_FALSE(boxes[0]->Enabled());
    EXPECT_FALSE(boxes[1]->Enabled());
    EXPECT_TRUE(boxes[2]->Enabled());  // the ride trigger stays
    EXPECT_TRUE(P().InSling());
    EXPECT_TRUE(cloud->GetComponent<game::StrInfo>()->Enabled()) << "now it has its line to tell";
    // Level 13's lines are not this level's.
    EXPECT_NE(game::Globe::endBtStr, "我要射");
}

// Level 14: the stamps leap up by 10 and come back, linear, one half second after another.
class Stamps : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(Load("Level14"));
    }
    float Rise(int i) { return Find("world/grounds/bigs/big" + std::to_string(i))->LocalPosition().y + 1.5f; }
};

TEST_F(Stamps, EachStampBobsTenUnitsHalfASecondAfterTheLastOne) {
    struct Case {
        double at;
        float rise0, rise1, rise2;
    } cases[] = {
        {0.75, 5, 1.667f, 0},       // the first halfway up, the second starting, the third waiting
        {1.5, 10, 6.667f, 3.333f},  // the first at the top
        {3.0, 0, 3.333f, 6.667f},   // the first back down, the third on its way up
        {4.5, 10, 6.667f, 3.333f},  // and up again, without end
    };
    double now = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        Step(c.at - now);
        now = c.at;
        EXPECT_NEAR(Rise(0), c.rise0, 0.15);
        EXPECT_NEAR(Rise(1), c.rise1, 0.15);
        EXPECT_NEAR(Rise(2), c.rise2, 0.15);
    }
}

}  // namespace
