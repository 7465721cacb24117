// The voice-driven car of levels 65 to 68 and the hint of 68, on the shipped scenes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Contact.h"
#include "engine/physics/Body.h"
#include "engine/physics/WheelJoint.h"
#include "game/core/Globe.h"
#include "game/hero/FrameAnimation.h"
#include "game/levels/Level65.h"
#include "game/levels/Level68.h"
#include "support/GameFixture.h"

namespace {

using engine::Vec2;

class Car : public game_test::GameTest {
protected:
    game::Player65& Driver() { return *Find("world/player")->GetComponent<game::Player65>(); }
    engine::WheelJoint& Joint(const char* wheel) {
        return *Find(std::string("world/car/") + wheel)->GetComponent<engine::WheelJoint>();
    }
    // Moves the car and the hero in it by `by`, as they are.
    void MoveCar(Vec2 by) {
        for (const char* p : {"world/car/body", "world/car/l_wheel", "world/car/r_wheel", "world/player"}) {
            engine::Node* n = Find(p);
            n->SetPosition(n->Position().xy() + by);
        }
    }
    float HeroX() { return Find("world/player")->Position().x; }
    // Hands a trigger to the hero as the physics would.
    void Enter(const std::string& trigger) {
        engine::Contact c;
        c.other = Find(trigger);
        ASSERT_NE(c.other, nullptr) << trigger;
        Driver().OnTriggerEnter(c);
    }
};

// Every car level sets its lose line and the retry button's "我是老司机", and braking takes a voice much
// louder than the usual jump.
TEST_F(Car, EachCarLevelSetsItsTextsAndTheBrakeThreshold) {
    const struct {
        const char* scene;
        const char* line;
    } cases[] = {{"Level65", "对不起，我是新手~"},
                 {"Level66", "对不起，车技不行~"},
                 {"Level67", "对不起，车上不去~"},
                 {"Level68", "对不起，路上有陷阱~"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        game::Globe::strInfo = game::Globe::endBtStr = "";
        Open(c.scene);
        EXPECT_EQ(game::Globe::strInfo, c.line);
        EXPECT_EQ(game::Globe::endBtStr, "我是老司机");
        EXPECT_EQ(Driver().jumpMinVol, 20);
    }
}

// The accelerator adds 30 a reading up to 3000, and says so at the top; silence takes 15 a reading off,
// to 0 and no lower. Both wheels always get the same speed.
TEST_F(Car, TheMotorsRiseToTheTopSpeedAndSilenceBringsThemDown) {
    Open("Level65");
    testing_support::LogCapture log;
    game::Player65& p = Driver();
    for (int i = 0; i < 100; ++i) p.AddWhellSpeed(p.speed_inv);
    EXPECT_EQ(p.WheelSpeed(), 3000);
    EXPECT_EQ(log.Count("max speed-------------"), 0);
    p.AddWhellSpeed(p.speed_inv);
    p.AddWhellSpeed(p.speed_inv);
    EXPECT_EQ(p.WheelSpeed(), 3000);
    EXPECT_EQ(log.Count("max speed-------------"), 2);
    EXPECT_EQ(Joint("l_wheel").motorSpeed, 3000);
    EXPECT_EQ(Joint("r_wheel").motorSpeed, 3000);
    for (int i = 0; i < 199; ++i) p.MuteDo();
    EXPECT_EQ(p.WheelSpeed(), 15);
    p.MuteDo();
    p.MuteDo();
    EXPECT_EQ(p.WheelSpeed(), 0);
    EXPECT_EQ(Joint("r_wheel").motorSpeed, 0);
}

// A scream brakes only with a wheel on the ground: it stops the wheels, deafens the voice for half a
// second and throws the hero on at the speed the wheels had, if he sits in the car.
TEST_F(Car, TheBrakeStopsTheWheelsOnTheGroundAndThrowsTheHeroOut) {
    struct Case {
        const char* about;
        bool lifted;
        bool heroAway;
        float pause;
        float speedAfter;
        Vec2 thrown;
    };
    const float a = 15 * engine::kDeg2Rad;
    const Vec2 out{3000 / 90.0f * std::cos(a), 3000 / 90.0f * std::sin(a)};
    for (const Case& c :
         {Case{"in the air", true, false, 0, 3000, {0, 0}}, Case{"on the ground", false, false, 0.5f, 0, out},
          Case{"out of the car", false, true, 0.5f, 0, {0, 0}}}) {
        SCOPED_TRACE(c.about);
        TearDown();
        SetUp();
        Open("Level65");
        if (c.lifted) MoveCar({0, 5});
        if (c.heroAway) {
            engine::Node* hero = Find("world/player");
            hero->SetPosition(hero->Position().xy() + Vec2{-3, 0});
        }
        Frames(1);
        game::Player65& p = Driver();
        EXPECT_EQ(p.WheelAtGround(), c.lifted ? 0 : 2);
        p.AddWhellSpeed(3000);
        p.Rig()->SetVelocity({0, 0});
        EXPECT_FLOAT_EQ(p.MaxVolDo(), c.pause);
        EXPECT_EQ(p.WheelSpeed(), c.speedAfter);
        EXPECT_NEAR(p.Rig()->Velocity().x, c.thrown.x, 0.01f);
        EXPECT_NEAR(p.Rig()->Velocity().y, c.thrown.y, 0.01f);
    }
    EXPECT_NEAR(out.x, 32.2f, 0.05f);
    EXPECT_NEAR(out.y, 8.6f, 0.05f);
}

// Wheels at 2500 or more on a car that does not go (the hero moving right slower than 1) lose at the next
// accelerating sound; a car that goes does not.
TEST_F(Car, WheelsSpinningOnTheSpotLose) {
    for (const float heroVx : {0.0f, 5.0f}) {
        SCOPED_TRACE(heroVx);
        TearDown();
        SetUp();
        Open("Level65");
        game::Player65& p = Driver();
        p.AddWhellSpeed(2440);
        p.Rig()->SetVelocity({heroVx, 0});
        p.MinVolDo();
        EXPECT_EQ(p.WheelSpeed(), 2470);
        EXPECT_FALSE(W().Decided()) << "not yet at 2470";
        p.MinVolDo();
        EXPECT_EQ(W().Decided(), heroVx < 1);
        if (heroVx < 1) {
            EXPECT_EQ(game::World::outcome.type, game::EndType::lose);
        }
    }
}

// 17-2: a brake before the line at X 130 only stops the car; past it, the race is won a second after the
// car has come to rest.
TEST_F(Car, TheRaceIsWonByBrakingPastTheLine) {
    for (const float x : {120.0f, 131.0f}) {
        SCOPED_TRACE(x);
        TearDown();
        SetUp();
        Open("Level66");
        MoveCar({x - HeroX(), 0});
        Step(1.5);  // at rest on the road
        ASSERT_NEAR(HeroX(), x, 0.1f);
        Driver().BreakCar();
        Step(0.9);
        EXPECT_FALSE(W().Decided()) << "a second after he is at rest, not before";
        Step(0.4);
        EXPECT_EQ(W().Decided(), x > 130);
        if (x > 130) {
            EXPECT_EQ(game::World::outcome.type, game::EndType::win);
            EXPECT_EQ(game::Globe::strInfo, Driver().win_str);
        }
        Step(3);
        EXPECT_EQ(game::World::outcome.ended, x > 130);
    }
}

// 17-3: after a throw the next normal sound restarts the car at once: 1500 and its own 30.
TEST_F(Car, AfterAThrowOneSoundRestartsTheCar) {
    Open("Level67");
    testing_support::LogCapture log;
    game::Player65& p = Driver();
    p.AddWhellSpeed(3000);
    p.BreakCar();
    EXPECT_EQ(p.WheelSpeed(), 0);
    EXPECT_GT(p.Rig()->Velocity().y, 20) << "thrown steeply up";
    p.MinVolDo();
    EXPECT_EQ(p.WheelSpeed(), 1530);
    EXPECT_TRUE(log.Has("startspeed=-------------------------1500"));
    p.MinVolDo();
    EXPECT_EQ(p.WheelSpeed(), 1560) << "once only";
}

// 17-4: crossing the floor slower than 12 sinks it, and the level is lost when it is down, unless the level
// was decided meanwhile; at 12 nothing happens. The trigger acts once either way.
TEST_F(Car, TheFloorSinksUnderACarSlowerThan12) {
    struct Case {
        float v;
        bool decidedFirst;
        bool sinks;
    };
    for (const Case& c : {Case{11.9f, false, true}, Case{11.9f, true, true}, Case{12.0f, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.v << (c.decidedFirst ? ", decided first" : ""));
        TearDown();
        SetUp();
        Open("Level68");
        testing_support::LogCapture log;
        engine::Node* floor = Find("world/grounds/down0");
        const float y0 = floor->Position().y;
        Driver().Rig()->SetVelocity({c.v, 0});
        Enter("world/grounds/down0/down0_tri");
        EXPECT_TRUE(log.Has("v=" + testing::PrintToString(c.v)));
        EXPECT_NE(Find("world/grounds/down0/down0_tri_"), nullptr) << "closed for good";
        if (c.decidedFirst) W().EndAfter(5, game::EndType::win);
        Step(2.9);
        EXPECT_FALSE(game::World::outcome.ended);
        EXPECT_EQ(floor->Position().y < y0 - 0.5f, c.sinks);
        Step(0.3);
        EXPECT_EQ(floor->Position().y, c.sinks ? -5 : y0);
        EXPECT_EQ(W().Decided(), c.sinks);
        if (c.sinks && !c.decidedFirst) {
            EXPECT_EQ(game::World::outcome.type, game::EndType::lose);
        }
        if (c.decidedFirst) {
            Step(2);
            EXPECT_EQ(game::World::outcome.type, game::EndType::win) << "the outcome stands";
        }
    }
}

// 17-4: set walking, the tortoise comes to meet the car, turns away from one close behind it and turns
// back beyond the flag; a car on top of it runs it over.
TEST_F(Car, TheTortoiseWalksAndIsRunOverOnlyByACarOnTopOfIt) {
    Open("Level68");
    engine::Node* tortoise = Find("world/tortoise");
    const float x0 = tortoise->Position().x;
    Enter("world/grounds/tor_tri");
    EXPECT_NE(Find("world/grounds/tor_tri_"), nullptr);
    Step(1);
    EXPECT_LT(tortoise->Position().x, x0 - 0.5f) << "walking left, to the car";
    EXPECT_EQ(tortoise->LocalScale().x, 1);
    MoveCar({tortoise->Position().x - 2.5f - Find("world/car/body")->Position().x, 0});
    Step(0.5);
    EXPECT_EQ(tortoise->LocalScale().x, -1) << "turned away from the car close behind";
    EXPECT_GT(tortoise->GetComponent<engine::Body>()->Velocity().x, 0.5f);
    EXPECT_FALSE(W().Decided());
    const float flagX = Find("world/grounds/flag")->Position().x;
    tortoise->SetPosition(Vec2{flagX + 5.5f, tortoise->Position().y});
    Step(0.3);
    EXPECT_EQ(tortoise->LocalScale().x, 1) << "turned back beyond the flag";
    MoveCar({tortoise->Position().x - 1 - Find("world/car/body")->Position().x, 0});
    Step(0.3);
    ASSERT_TRUE(W().Decided());
    EXPECT_NEAR(tortoise->LocalScale().x, 0.8f, 1e-4);
    EXPECT_NEAR(tortoise->LocalScale().y, 0.3f, 1e-4);
    EXPECT_FALSE(tortoise->GetComponent<game::FrameAnimation>()->isRun);
    EXPECT_EQ(Plays("sound/pa"), 1);
    EXPECT_FALSE(game::World::outcome.ended) << "shown 2 s later";
    EXPECT_TRUE(StepUntil("Lost", 4));
    EXPECT_EQ(game::Globe::strInfo, "对不起，王八~~");
}

// A loud voice held the whole way drives the car at its top speed over 17-2's jumps and into 17-3's
// cliff: the wheels stay on their springs under the body, the car never sinks into the road or goes
// through the cliff, and the hero stays in his seat until the end.
TEST_F(Car, AtTopSpeedTheCarHoldsTogether) {
    struct Case {
        const char* scene;
        float roadEnd;  // the car is on the road, or flying over a gap, before this X
        float wall;     // and never past this X
    };
    for (const Case& c : {Case{"Level66", 184, 1e9f}, Case{"Level67", 1e9f, 133.2f}}) {
        SCOPED_TRACE(c.scene);
        TearDown();
        SetUp();
        Open(c.scene);
        loudness = 12;
        engine::Node* body = Find("world/car/body");
        const char* wheels[] = {"world/car/l_wheel", "world/car/r_wheel"};
        float restX[2];
        for (int i = 0; i < 2; ++i)
            restX[i] = body->InverseTransformPoint(Find(wheels[i])->Position().xy()).x;
        int outOfPlace[2] = {0, 0};  // frames in a row
        float topSpeed = 0;
        for (int f = 0; f < 60 * 20 && !W().Decided(); ++f) {
            Frames(1);
            topSpeed = std::max(topSpeed, Driver().WheelSpeed());
            for (int i = 0; i < 2; ++i) {
                const char* w = wheels[i];
                const Vec2 at = body->InverseTransformPoint(Find(w)->Position().xy());
                // Within the travel limits, give or take the few centimetres a hard landing takes.
                ASSERT_GT(at.y, -0.68f) << w << " at " << Now() << " s";
                ASSERT_LT(at.y, -0.28f) << w << " at " << Now() << " s";
                // A crash into a wall at top speed stops the body at the wall within a step while its
                // wheels finish theirs: one frame out of place, no more, and never far.
                ASSERT_NEAR(at.x, restX[i], 0.35f) << w << " at " << Now() << " s";
                outOfPlace[i] = std::fabs(at.x - restX[i]) > 0.05f ? outOfPlace[i] + 1 : 0;
                ASSERT_LE(outOfPlace[i], 2) << w << " at " << Now() << " s";
            }
            if (body->Position().x < c.roadEnd) {
                ASSERT_GT(body->Position().y, -3.3f) << "in the road at " << Now() << " s";
                ASSERT_LT((Find("world/player")->Position() - body->Position()).Length(), 1)
                    << "out of his seat at " << Now() << " s";
            }
            ASSERT_LT(body->Position().x, c.wall) << "through the cliff at " << Now() << " s";
        }
        EXPECT_EQ(topSpeed, 3000);
        EXPECT_TRUE(W().Decided()) << "off the end, or stuck at the cliff";
        EXPECT_EQ(game::World::outcome.type, game::EndType::lose);
    }
}

// The hint of 17-4: its wheels turn all the way, its cues set them going (rot3, rot2) and slowing at the
// brake (rot1, each shut for a second after it fired); the car ends short of the tortoise and the figure at
// the flag.
TEST_F(Car, TheHintOf68DrivesItsWheelsByItsCues) {
    testing_support::LogCapture log;
    Open("Tip68");
    ASSERT_NE(S().FindComponent<game::Tip68>(), nullptr);
    engine::Node* wheel = Find("l_wheel");
    float last = wheel->Rotation(), turned = 0;
    bool rot1Shut = false;
    for (int f = 0; f < 60 * 9; ++f) {
        Frames(1);
        float d = wheel->Rotation() - last;
        while (d > 180) d -= 360;
        while (d < -180) d += 360;
        turned += d;
        last = wheel->Rotation();
        rot1Shut = rot1Shut || Find("rot1_") != nullptr;
    }
    EXPECT_LT(turned, -1000) << "clockwise, many turns";
    EXPECT_TRUE(log.Has("rot3"));
    EXPECT_TRUE(log.Has("rot2"));
    EXPECT_TRUE(rot1Shut);
    EXPECT_NE(Find("rot1"), nullptr) << "open again a second later";
    const float tortoiseX = Find("tortoise")->Position().x;
    EXPECT_LT(Find("car")->Position().x, tortoiseX - 3);
    EXPECT_NEAR(Find("man")->Position().x, Find("flag")->Position().x, 1.5f);
}

}  // namespace
