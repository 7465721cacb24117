#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/CircleCollider.h"

using namespace engine;
using physics_test::Mover;
using physics_test::PhysicsTest;

namespace {

constexpr float kBoxRestY = -3.5f + 0.3f;  // ground top + half the box

TEST_F(PhysicsTest, BodyFallsAndComesToRestOnGround) {
    ASSERT_TRUE(Load("PhysicsFall"));
    Node* box = N("box");
    Step(0.5);
    const float midway = box->Position().y;
    EXPECT_LT(midway, -0.5f);
    EXPECT_LT(BodyOf("box")->Velocity().y, -2.0f);
    Step(3);
    EXPECT_NEAR(box->Position().y, kBoxRestY, 0.03f);
    EXPECT_NEAR(BodyOf("box")->Velocity().y, 0, 0.01f);
    EXPECT_NEAR(box->Position().x, 0, 1e-4f);
    EXPECT_FLOAT_EQ(box->Rotation(), 0);
}

TEST_F(PhysicsTest, SceneSettingsGiveEachKindOfBodyItsMotion) {
    ASSERT_TRUE(Load("PhysicsBodies"));
    Step(1);
    const float t = static_cast<float>(eng->GetClock().FixedTime());
    const float fall = 0.5f * 9.81f * t * t;
    struct Case {
        const char* name;
        Vec2 start, expected;
        float tol;
    } cases[] = {
        {"faller", {0, 0}, {0, -fall}, 0.15f},
        {"floater", {10, 0}, {10, 0}, 1e-5f},
        {"heavy", {20, 0}, {20, -2 * fall}, 0.3f},
        {"slider", {30, 0}, {30 + t, 0}, 1e-3f},
        {"rock", {40, 0}, {40, 0}, 1e-6f},
        {"dragged", {50, 0}, {50 + 4 * (1 - std::exp(-2 * t)) / 2, 0}, 0.1f},
        {"off", {60, 0}, {60, 0}, 1e-6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2 p = N(c.name)->Position().xy();
        EXPECT_NEAR(p.x, c.expected.x, c.tol);
        EXPECT_NEAR(p.y, c.expected.y, c.tol);
    }
    // The kinematic one turns at its 90 degrees per second, counter-clockwise.
    EXPECT_NEAR(N("slider")->Rotation(), 90 * t, 0.5f);
    EXPECT_FALSE(BodyOf("off")->InWorld());
}

TEST_F(PhysicsTest, NodeMovedByCodeTeleportsDynamicBodyKeepingItsVelocity) {
    ASSERT_TRUE(Load("PhysicsFall"));
    Body* body = BodyOf("box");
    body->gravityScale = 0;
    body->SetVelocity({2, 0});
    Step(0.2);
    N("box")->SetPosition(Vec2{-3, 1});
    Frames(2);  // one fixed step
    EXPECT_NEAR(N("box")->Position().y, 1, 1e-4f);
    EXPECT_GT(N("box")->Position().x, -3);
    EXPECT_LT(N("box")->Position().x, -2.9f);
    EXPECT_NEAR(body->Velocity().x, 2, 1e-4f);
    EXPECT_NEAR(body->Position().x, N("box")->Position().x, 1e-5f);
}

TEST_F(PhysicsTest, KinematicBodyMovedByCodeCarriesWhatStandsOnIt) {
    Blank();
    Node* platform = Spawn(R"({"name": "platform", "position": [0, 0], "components": [
        {"type": "Body", "bodyType": "Kinematic"}, {"type": "BoxCollider", "size": [3, 0.5]}]})");
    Node* crate = Spawn(R"({"name": "crate", "position": [0, 0.55], "components": [
        {"type": "Body", "freezeRotation": true}, {"type": "BoxCollider", "size": [0.6, 0.6]}]})");
    Body* body = platform->GetComponent<Body>();
    Step(0.5);  // settle
    // Moved every frame, like a tween: the body follows the node exactly and the node is not dragged back.
    auto* mover = platform->AddComponent<Mover>();
    mover->velocity = {1, 0};
    Step(1);
    EXPECT_NEAR(platform->Position().x, 1.0f, 0.02f);
    // Steps run before the frame's updates, so the body trails the node by up to two frames.
    EXPECT_NEAR(body->Position().x, platform->Position().x, 0.034f);
    EXPECT_NEAR(platform->Position().y, 0, 1e-5f);
    // Moved on the physics step, the ride is smooth: the crate keeps up by friction and stays on top.
    mover->onFixedStep = true;
    Step(1);
    EXPECT_NEAR(crate->GetComponent<Body>()->Velocity().x, 1, 0.02f);
    EXPECT_NEAR(crate->Position().y, 0.55f, 0.03f);
    EXPECT_LT(std::fabs(crate->Position().x - platform->Position().x), 1.0f);
    // Once the mover stops, so does the platform.
    mover->Remove();
    Step(0.1);
    EXPECT_NEAR(body->Velocity().x, 0, 1e-5f);
    EXPECT_NEAR(body->Position().x, platform->Position().x, 1e-4f);
}

TEST_F(PhysicsTest, KinematicBodyWhoseScaleChangesKeepsMovingAndTurning) {
    Blank();
    Node* holder = Spawn(R"({"name": "holder"})");
    Node* ring = Spawn(R"({"name": "ring", "components": [{"type": "Body", "bodyType": "Kinematic",
        "velocity": [1, 0], "angularVelocity": 90}, {"type": "BoxCollider", "size": [1, 0.2]}]})",
                       holder);
    // Grown a little on every frame, and its parent too: neither is a move, so nothing holds it back.
    for (int i = 1; i <= 60; ++i) {
        ring->SetLocalScale({1 + 0.01f * static_cast<float>(i), 1});
        holder->SetLocalScale({1, 1 + 0.005f * static_cast<float>(i)});
        Frames(1);
    }
    const float t = static_cast<float>(eng->GetClock().FixedTime());
    EXPECT_NEAR(ring->Position().x, t, 1e-3f);
    EXPECT_NEAR(ring->Rotation(), 90 * t, 0.1f);
    EXPECT_NEAR(ring->GetComponent<Body>()->AngularVelocity(), 90, 1e-3f);
}

TEST_F(PhysicsTest, MovePositionSweepsAKinematicBodyThroughWhatIsInTheWay) {
    Blank();
    Node* pusher = Spawn(R"({"name": "pusher", "components": [{"type": "Body", "bodyType": "Kinematic"},
        {"type": "BoxCollider", "size": [0.5, 2]}]})");
    Node* crate =
        Spawn(R"({"name": "crate", "position": [1, 0], "components": [{"type": "Body", "gravityScale": 0},
        {"type": "BoxCollider", "size": [0.5, 0.5]}]})");
    Body* body = pusher->GetComponent<Body>();
    for (int i = 1; i <= 25; ++i) {
        body->MovePosition({0.04f * static_cast<float>(i), 0});
        World().FixedStep(scene(), 0.02f);
    }
    EXPECT_NEAR(pusher->Position().x, 1.0f, 1e-4f);
    EXPECT_EQ(body->Velocity(), Vec2{});    // its own velocity is back once the move is done
    EXPECT_GT(crate->Position().x, 1.45f);  // shoved ahead, not jumped over
    EXPECT_GT(crate->GetComponent<Body>()->Velocity().x, 1);
}

TEST_F(PhysicsTest, SimulatedOffTakesBodyOutAndBackIn) {
    ASSERT_TRUE(Load("PhysicsFall"));
    Body* body = BodyOf("box");
    body->simulated = false;
    Step(1);
    EXPECT_FLOAT_EQ(N("box")->Position().y, 0);
    EXPECT_FALSE(Physics::Raycast(scene(), {0, 1}, {0, -1}, 2).has_value());
    // Moved while out, it comes back in where its node is.
    N("box")->SetPosition(Vec2{1, 0});
    body->simulated = true;
    Step(3);
    EXPECT_NEAR(N("box")->Position().x, 1, 1e-4f);
    EXPECT_NEAR(N("box")->Position().y, kBoxRestY, 0.03f);
}

TEST_F(PhysicsTest, FreezeSettingsHoldTheirAxis) {
    Blank();
    Node* fx = Spawn(R"({"name": "fx", "components": [{"type": "Body", "freezeX": true, "velocity": [3, 0]},
        {"type": "BoxCollider", "size": [0.5, 0.5]}]})");
    Node* fy = Spawn(R"({"name": "fy", "position": [10, 0], "components": [{"type": "Body", "freezeY": true,
        "velocity": [3, 0]}, {"type": "BoxCollider", "size": [0.5, 0.5]}]})");
    Node* fr =
        Spawn(R"({"name": "fr", "position": [20, 0], "components": [{"type": "Body", "freezeRotation": true,
        "angularVelocity": 180, "gravityScale": 0}, {"type": "BoxCollider", "size": [0.5, 0.5]}]})");
    Step(1);
    EXPECT_FLOAT_EQ(fx->Position().x, 0);
    EXPECT_LT(fx->Position().y, -3);
    EXPECT_GT(fy->Position().x, 12.5f);
    EXPECT_FLOAT_EQ(fy->Position().y, 0);
    EXPECT_FLOAT_EQ(fr->Rotation(), 0);
    // Switching it off at run time lets it turn again.
    fr->GetComponent<Body>()->freezeRotation = false;
    fr->GetComponent<Body>()->SetAngularVelocity(180);
    Step(0.5);
    EXPECT_GT(fr->Rotation(), 60);
}

TEST_F(PhysicsTest, BodyTypeSwitchesAtRunTime) {
    ASSERT_TRUE(Load("PhysicsFall"));
    Body* body = BodyOf("box");
    Step(0.3);
    body->bodyType = BodyType::Static;
    Step(0.1);
    const float held = N("box")->Position().y;
    Step(0.5);
    EXPECT_FLOAT_EQ(N("box")->Position().y, held);
    EXPECT_EQ(body->Velocity(), Vec2{});
    body->bodyType = BodyType::Kinematic;
    body->SetVelocity({0, 1});
    Step(0.5);
    EXPECT_NEAR(N("box")->Position().y, held + 0.5f, 0.03f);
    body->bodyType = BodyType::Dynamic;
    Step(3);
    EXPECT_NEAR(N("box")->Position().y, kBoxRestY, 0.03f);
}

TEST_F(PhysicsTest, ForcesAndImpulsesFollowTheMass) {
    Blank();
    struct Case {
        const char* json;
        ForceMode mode;
        Vec2 push;
        int steps;
        Vec2 velocity;
    } cases[] = {
        // An impulse changes the velocity by push / mass at once; the mass ignores the collider's size.
        {R"({"name": "a", "components": [{"type": "Body", "mass": 2, "gravityScale": 0},
            {"type": "BoxCollider", "size": [3, 3]}]})",
         ForceMode::Impulse,
         {4, 0},
         1,
         {2, 0}},
        // A force lasts one step: 10 N on 2 kg for 0.02 s.
        {R"({"name": "b", "position": [10, 0], "components": [{"type": "Body", "mass": 2, "gravityScale": 0},
            {"type": "CircleCollider", "radius": 0.2}]})",
         ForceMode::Force,
         {10, 0},
         1,
         {0.1f, 0}},
        // With useAutoMass the mass comes from the area: a 2 x 2 box of density 0.5.
        {R"({"name": "c", "position": [20, 0], "components": [{"type": "Body", "useAutoMass": true,
            "gravityScale": 0}, {"type": "BoxCollider", "size": [2, 2], "density": 0.5}]})",
         ForceMode::Impulse,
         {0, 4},
         1,
         {0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Body* b = Spawn(c.json)->GetComponent<Body>();
        Frames(3);  // in the world
        b->AddForce(c.push, c.mode);
        for (int i = 0; i < c.steps; ++i) World().FixedStep(scene(), 0.02f);
        EXPECT_NEAR(b->Velocity().x, c.velocity.x, 1e-3f);
        EXPECT_NEAR(b->Velocity().y, c.velocity.y, 1e-3f);
    }
}

TEST_F(PhysicsTest, PushBeforeTheBodyExistsIsKept) {
    Blank();
    Body* b = Spawn(R"({"name": "a", "components": [{"type": "Body", "mass": 2, "gravityScale": 0,
        "angularDrag": 0}, {"type": "BoxCollider"}]})")
                  ->GetComponent<Body>();
    ASSERT_EQ(b->B2(), nullptr);  // made at the first step or query
    b->AddForce({4, 0}, ForceMode::Impulse);
    b->SetAngularVelocity(-45);
    EXPECT_NEAR(b->Velocity().x, 2, 1e-5f);
    Step(0.5);
    EXPECT_NEAR(b->Velocity().x, 2, 1e-4f);
    EXPECT_NEAR(b->AngularVelocity(), -45, 1e-3f);
}

TEST_F(PhysicsTest, CopiedBodyIsItsOwn) {
    ASSERT_TRUE(Load("PhysicsFall"));
    Step(0.2);
    Node* copy = scene().Instantiate(*N("box"));
    copy->name = "copy";
    copy->SetPosition(Vec2{2, 0});
    Body* b = copy->GetComponent<Body>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->freezeRotation);
    Step(3);
    EXPECT_NEAR(copy->Position().x, 2, 1e-4f);
    EXPECT_NEAR(copy->Position().y, kBoxRestY, 0.03f);
    EXPECT_NEAR(N("box")->Position().x, 0, 1e-4f);
    EXPECT_NE(b->B2(), BodyOf("box")->B2());
}

TEST_F(PhysicsTest, DestroyedBodyLeavesTheWorld) {
    ASSERT_TRUE(Load("PhysicsFall"));
    Step(3);
    ASSERT_TRUE(Physics::Raycast(scene(), {0, -2.5f}, {0, -1}, 0.5f).has_value());
    N("box")->Destroy();
    // Gone for queries at once, though the node lasts until the end of the frame.
    EXPECT_FALSE(Physics::Raycast(scene(), {0, -2.5f}, {0, -1}, 0.5f).has_value());
    Step(0.5);
    EXPECT_EQ(N("box"), nullptr);
    EXPECT_EQ(World().B2().GetBodyCount(), 3);  // the world's own, the ground and the zone
}

}  // namespace

namespace {

// A rounded box pushed over the seam between two pieces of ground keeps going: its corners do not catch
// on the seam's inner edges.
TEST_F(PhysicsTest, ARoundedBoxSlidesOverTheSeamBetweenTwoGroundPieces) {
    ASSERT_TRUE(Load("PhysicsSeam"));
    Body* box = BodyOf("rounded");
    Step(0.3);  // settle on the ground
    const float restY = N("rounded")->Position().y;
    for (int f = 0; f < 90; ++f) {  // 1.5 s at 3 units a second, reset each frame as the hero's walk does
        box->SetVelocity({3, box->Velocity().y});
        Step(1.0 / 60);
    }
    EXPECT_GT(N("rounded")->Position().x, 1.5f);
    EXPECT_NEAR(N("rounded")->Position().y, restY, 0.02f);
    // The round skin sits inside the given size: the box rests where a sharp one of that size would.
    EXPECT_NEAR(restY, -0.5f + 0.38f, 0.02f);
}

}  // namespace

namespace {

// Walked in bursts, as a stop-and-go voice walks the hero, a box crosses the seam between two flush pieces
// of ground wherever its stops happen to fall; a real step beyond them still stops it.
TEST_F(PhysicsTest, StopAndGoOverASeamNeverSticksButAStepStillStops) {
    for (int k = 0; k < 24; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(Load("PhysicsSeam"));
        N("rounded")->SetActive(false);
        Node* walker = N("walker");
        Body* body = BodyOf("walker");
        walker->SetPosition(Vec2{-1.6f + 0.005f * static_cast<float>(k), 0.08f});
        Step(0.3);  // settle on the ground
        for (int burst = 0; burst < 20; ++burst) {
            for (int w = 0; w < 5; ++w) {  // speak: the walk is set again every 0.05 s
                body->SetVelocity({3, body->Velocity().y});
                Step(0.05);
            }
            Step(0.8);  // pause: friction stops him
        }
        EXPECT_NEAR(walker->Position().x, 4 - 0.38f, 0.02f) << "walked on to the step and stopped there";
        EXPECT_NEAR(walker->Position().y, -0.5f + 0.58f, 0.02f) << "on the ground, not up the step";
    }
}

// Each number in range, the world transform past it: a collider below such nodes once stopped the game in a
// Box2D assertion.
TEST_F(PhysicsTest, ATransformThatOverflowsTheFloatRangeDoesNotStopTheGame) {
    ASSERT_TRUE(Load("Empty"));
    const char* trees[] = {
        R"({"name": "a", "position": [3e38, 0], "children": [{"name": "b", "position": [3e38, 0],
            "components": [{"type": "Body", "bodyType": "Dynamic"}, {"type": "BoxCollider", "size": [1, 1]}]}]})",
        R"({"name": "a", "rotation": 3e38, "children": [{"name": "b", "rotation": 3e38,
            "components": [{"type": "BoxCollider", "size": [1, 1]}]}]})",
        R"({"name": "a", "scale": 3e38, "children": [{"name": "b", "position": [3e38, 3e38],
            "components": [{"type": "BoxCollider", "size": [1, 1]}]}]})",
    };
    for (const char* tree : trees) ASSERT_NE(Spawn(tree), nullptr) << tree;
    Step(0.5);
    EXPECT_EQ(World().B2().GetBodyCount(), 4);  // the world's own and one for each
}

}  // namespace
