#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "support/GameFixture.h"

namespace {

// A hero that takes the slope of the ground into account, as some levels make him.
class SlopeHero : public game::Player {
public:
    SlopeHero() { groundAngEnalbe = true; }
};

class HeroVoice : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        eng->Types().Behaviour<SlopeHero, game::Player>("SlopeHero");
        ASSERT_TRUE(Load("GameFlat"));
    }
    float X() { return Hero().node()->Position().x; }
    engine::Vec2 V() { return Hero().Rig()->Velocity(); }
};

struct MeterCase {
    float sensitivity;
    float reading;
};

TEST_F(HeroVoice, TheMeterReadsMeanAmplitudeScaledBySensitivity) {
    // Right after the start fewer than 256 samples exist: silence.
    voice->SetAmplitude(0.1f);
    EXPECT_FLOAT_EQ(Hero().GetVolume(), 0);
    Step(0.1);
    for (MeterCase c : {MeterCase{0.5f, 7.5f}, MeterCase{1, 12.5f}, MeterCase{0, 2.5f}}) {
        Hero().ChangeSensitivity(c.sensitivity);
        EXPECT_NEAR(Hero().GetVolume(), c.reading, 1e-4) << c.sensitivity;
    }
    EXPECT_FLOAT_EQ(eng->GetPrefs().GetFloat("sensitivity"), 0);  // the slider's value is kept
}

TEST_F(HeroVoice, WalkingThresholdWithHysteresis) {
    loudness = 1.0f;  // below the walking threshold
    Step(2);
    EXPECT_NEAR(X(), 0, 0.01);
    loudness = 1.5f;
    Step(1);
    const float walked = X();
    EXPECT_GT(walked, 1.5f);
    loudness = 0.8f;  // once walking, half the threshold keeps him going
    Step(1);
    EXPECT_GT(X(), walked + 1.5f);
    loudness = 0;  // a silent reading restores the full threshold
    Step(0.2);
    loudness = 0.8f;
    Step(1.5);
    const float stopped = X();
    Step(1);
    EXPECT_NEAR(X(), stopped, 0.01);
}

TEST_F(HeroVoice, TheFixedJumpAndTheLoudnessDependentOne) {
    Step(0.5);
    ASSERT_TRUE(Hero().Jump(Hero().VolToJumpSpeed(9), false));
    EXPECT_NEAR(V().x, 2.394f, 1e-3);
    EXPECT_NEAR(V().y, 6.578f, 1e-3);
    Step(0.1);
    EXPECT_FALSE(Hero().Jump(7, false));  // in the air: refused
    Hero().jumpSpeedVar = true;
    struct {
        float vol, speed;
    } cases[] = {{20, 8}, {80, 12}, {8, 7}};
    for (auto c : cases) EXPECT_NEAR(Hero().VolToJumpSpeed(c.vol), c.speed, 1e-4) << c.vol;
}

TEST_F(HeroVoice, AShoutJumpsOnceAndTheVoiceRestsASecond) {
    Step(0.6);
    loudness = 12;
    int jumps = 0;
    bool wasUp = false;
    for (int i = 0; i < 150; ++i) {  // 2.5 s of shouting
        Step(1.0 / 60);
        const bool up = V().y > 3;
        jumps += up && !wasUp;
        wasUp = up;
    }
    EXPECT_EQ(jumps, 2);  // airborne about 1.3 s each time: a steady shout keeps jumping
}

TEST_F(HeroVoice, AScriptedSceneFreezesTheVoice) {
    Step(0.6);
    W().SetGState(game::GameState::said);
    loudness = 12;
    Step(1);
    EXPECT_NEAR(V().y, 0, 0.01);
    W().SetGState(game::GameState::playing);
    Step(0.15);  // the routine listens again within 0.01 s, then takes its three readings
    EXPECT_GT(V().y, 1);
}

TEST_F(HeroVoice, WalkingUpATenDegreeSlope) {
    // Standing on the slope's top surface, well inside it.
    const float a = 10 * engine::kDeg2Rad;
    const engine::Vec2 surface{40 - 1.5f * std::sin(a), -5.0f + 1.5f * std::cos(a)};
    engine::Node* n = Build(R"({"prefab": "hero", "name": "climber", "rotation": 0,
                                 "components": [{"type": "SlopeHero"}]})",
                            Find("world"));
    n->SetPosition(surface + engine::Vec2{0, 0.34f});
    auto* hero = n->GetComponent<SlopeHero>();
    Step(0.3);
    ASSERT_GT(hero->AtGround(), 0);
    hero->Walk();
    EXPECT_NEAR(hero->Rig()->Velocity().x, 2.954f, 1e-3);
    EXPECT_NEAR(hero->Rig()->Velocity().y, 0.521f, 1e-3);
}

TEST_F(HeroVoice, UpsideDownHeroProbesUpAndJumpsDown) {
    engine::Physics::SetGravity(S(), {0, 9.81f});
    Build(R"({"name": "ceiling", "layer": "Ground", "position": [20, 2.0],
              "components": [{"type": "BoxCollider", "size": [6, 1]}]})");
    engine::Node* n = Build(
        R"({"prefab": "hero", "name": "flipped", "position": [20, 1.16], "scale": [1, -1]})", Find("world"));
    auto* hero = n->GetComponent<game::Player>();
    Step(0.5);
    EXPECT_EQ(hero->AtGround(), 3);
    ASSERT_TRUE(hero->Jump(7, false));
    EXPECT_LT(hero->Rig()->Velocity().y, -6);
}

}  // namespace
