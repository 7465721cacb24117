#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/Random.h"
#include "engine/physics/ParticleSystem.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

ParticleSystem* EmitterOn(Node* n) {
    return n->GetComponent<ParticleSystem>();
}

TEST_F(PhysicsTest, ParticlesFallUnderTheirShareOfGravity) {
    Blank();
    auto* heavy = EmitterOn(Spawn(R"({"name": "heavy", "components": [{"type": "ParticleSystem",
        "startSpeed": 0, "gravityModifier": 1, "startColor": [1, 0, 0, 0.5], "startSize": 0.2}]})"));
    auto* light =
        EmitterOn(Spawn(R"({"name": "light", "position": [10, 0], "components": [{"type": "ParticleSystem",
        "startSpeed": 0, "gravityModifier": 0}]})"));
    Step(1);
    ASSERT_GT(heavy->ParticleCount(), 5);
    ASSERT_EQ(light->ParticleCount(), heavy->ParticleCount());
    // The oldest has fallen for about a second: v = g t, y = -g t^2 / 2.
    const Particle& first = heavy->Particles().front();
    EXPECT_NEAR(first.velocity.y, -9.81f * first.age, 0.01f);
    EXPECT_NEAR(first.position.y, -0.5f * 9.81f * first.age * first.age, 0.15f);
    EXPECT_EQ(first.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_FLOAT_EQ(first.size, 0.2f);
    for (const auto& p : light->Particles()) EXPECT_EQ(p.position, (Vec2{10, 0}));
}

TEST_F(PhysicsTest, ParticlesHitOnlyTheChosenLayersAndBothSidesHearOfIt) {
    ASSERT_TRUE(Load("PhysicsParticles"));
    auto stream = Listen("stream");
    auto pad = Listen("pad");
    auto box = Listen("box");
    auto hero = Listen("hero");
    auto* ps = EmitterOn(N("stream"));
    Step(1.5);
    EXPECT_GT(stream->Count("particle pad"), 10);
    EXPECT_EQ(pad->Count("particle stream"), stream->Count("particle pad"));  // once per step, each side
    for (const auto& p : ps->Particles()) EXPECT_GT(p.position.y, -1.76f);    // none got through the pad
    // Poured to the right, onto the box, whose layer was not chosen: straight through it.
    ps->velocityOverLifetime = {2, 0};
    Step(2);
    EXPECT_EQ(box->Count("particle stream"), 0);
    EXPECT_EQ(stream->Count("particle box"), 0);
    bool fellThrough = false;
    for (const auto& p : ps->Particles())
        fellThrough |= p.position.x > 1 && p.position.x < 2 && p.position.y < -2.5f;
    EXPECT_TRUE(fellThrough);
    // To the left, onto the hero's head: the head's layer counts, and the hero's body node hears too.
    ps->velocityOverLifetime = {-2, 0};
    Step(2);
    EXPECT_GT(hero->Count("particle stream"), 0);
    EXPECT_GT(stream->Count("particle head"), 0);  // the emitter hears of the collider's own node
}

TEST_F(PhysicsTest, ParticleHandlersMayDestroyWhatWasHit) {
    ASSERT_TRUE(Load("PhysicsParticles"));
    auto stream = Listen("stream");
    stream->onParticle = [](physics_test::Recorder&, Node* other) { other->Destroy(); };
    auto pad = Listen("pad");
    Step(1.5);
    EXPECT_EQ(N("pad"), nullptr);
    EXPECT_EQ(stream->Count("particle pad"), 1);
    bool fellPast = false;
    for (const auto& p : EmitterOn(N("stream"))->Particles()) fellPast |= p.position.y < -2.5f;
    EXPECT_TRUE(fellPast);
}

TEST_F(PhysicsTest, MaxParticlesCapsTheEmitterAndZeroEmitsNothing) {
    Blank();
    auto* rain = EmitterOn(Spawn(R"({"name": "rain", "components": [{"type": "ParticleSystem",
        "rateOverTime": 200, "maxParticles": 0, "startLifetime": 10}]})"));
    Step(1);
    EXPECT_TRUE(rain->IsPlaying());
    EXPECT_EQ(rain->ParticleCount(), 0);
    // Raised at run time, it starts raining and stops at the cap.
    rain->maxParticles = 30;
    Step(0.1);
    EXPECT_GT(rain->ParticleCount(), 0);
    Step(1);
    EXPECT_EQ(rain->ParticleCount(), 30);
    rain->Emit(10);
    EXPECT_EQ(rain->ParticleCount(), 30);
}

TEST_F(PhysicsTest, EmitterCyclesBurstsAndStops) {
    Blank();
    auto* e = EmitterOn(Spawn(R"({"name": "puff", "components": [{"type": "ParticleSystem",
        "rateOverTime": 0, "duration": 1, "looping": false, "startLifetime": 0.5,
        "bursts": [{"time": 0.2, "count": 7}, [0.6, 3]]}]})"));
    Step(0.3);
    EXPECT_EQ(e->ParticleCount(), 7);
    Step(0.4);
    EXPECT_EQ(e->ParticleCount(), 3);  // the first burst has died out, the second came
    Step(0.5);
    EXPECT_FALSE(e->IsPlaying());  // one cycle, not looping
    EXPECT_EQ(e->ParticleCount(), 0);
    EXPECT_FALSE(e->IsAlive());
    // Played again it goes round once more; looping, it repeats.
    e->looping = true;
    e->Play();
    Step(2.25);
    EXPECT_TRUE(e->IsPlaying());
    // Stopped, the particles out live on; cleared, they go.
    e->Stop();
    const int out = e->ParticleCount();
    EXPECT_GT(out, 0);
    Step(0.05);
    EXPECT_EQ(e->ParticleCount(), out);
    e->Clear();
    EXPECT_EQ(e->ParticleCount(), 0);
}

TEST_F(PhysicsTest, StartDelayHoldsBackTheWholeCycle) {
    Blank();
    auto* e = EmitterOn(Spawn(R"({"name": "late", "components": [{"type": "ParticleSystem",
        "rateOverTime": 100, "startDelay": 0.5, "duration": 1, "looping": false, "startLifetime": 10,
        "bursts": [{"time": 0, "count": 5}]}]})"));
    Step(0.45);
    EXPECT_TRUE(e->IsPlaying());
    EXPECT_EQ(e->ParticleCount(), 0);  // not even the burst at the cycle's start
    Step(0.1);
    EXPECT_GE(e->ParticleCount(), 5);
    // The cycle runs its full second after the delay, not one second after Play.
    Step(0.9);
    EXPECT_TRUE(e->IsPlaying());
    Step(0.1);
    EXPECT_FALSE(e->IsPlaying());
    EXPECT_NEAR(e->ParticleCount(), 105, 2);
    // Played again, it waits again.
    e->Clear();
    e->Play();
    Step(0.45);
    EXPECT_EQ(e->ParticleCount(), 0);
}

TEST_F(PhysicsTest, ParticlesRepeatForTheSameSeed) {
    auto run = [this] {
        Random::Seed(7);
        EXPECT_TRUE(Load("Empty"));
        auto* e =
            EmitterOn(Spawn(R"({"name": "spray", "rotation": 30, "components": [{"type": "ParticleSystem",
            "spreadAngle": 40, "radius": 0.3}]})"));
        Step(1);
        return e->Particles();
    };
    const auto a = run();
    const auto b = run();
    ASSERT_GT(a.size(), 5u);
    ASSERT_EQ(a.size(), b.size());
    float lo = 360, hi = -360;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        // The spray leaves within its cone, turned with its node: 90 + 30 degrees, give or take 40.
        const float deg = std::atan2(a[i].velocity.y, a[i].velocity.x) * kRad2Deg;
        lo = std::min(lo, deg);
        hi = std::max(hi, deg);
    }
    EXPECT_GE(lo, 80 - 1e-3f);
    EXPECT_LE(hi, 160 + 1e-3f);
    EXPECT_GT(hi - lo, 40);  // and does spread
}

TEST_F(PhysicsTest, SwitchedOffEmitterClearsAndStartsAgainWhenBackOn) {
    ASSERT_TRUE(Load("PhysicsParticles"));
    auto* ps = EmitterOn(N("stream"));
    Step(0.5);
    ASSERT_GT(ps->ParticleCount(), 0);
    N("stream")->SetActive(false);
    EXPECT_EQ(ps->ParticleCount(), 0);
    Step(0.5);
    EXPECT_EQ(ps->ParticleCount(), 0);
    N("stream")->SetActive(true);
    Step(0.5);
    EXPECT_GT(ps->ParticleCount(), 0);
}

TEST_F(PhysicsTest, BouncingParticlesStayAboveTheGround) {
    Blank();
    Spawn(
        R"({"name": "floor", "position": [0, -1], "components": [{"type": "BoxCollider", "size": [10, 0.5]}]})");
    auto* e = EmitterOn(Spawn(R"({"name": "ball", "components": [{"type": "ParticleSystem", "startSpeed": 0,
        "gravityModifier": 1, "collides": true, "bounceOnHit": true, "bounciness": 0.5}]})"));
    Step(2);
    ASSERT_GT(e->ParticleCount(), 10);
    for (const auto& p : e->Particles()) EXPECT_GT(p.position.y, -0.76f);
}

}  // namespace
