/*
 * Runs small physics scenes for a set simulated time, then checks where the nodes ended up and
 * which contact events each side recorded. A test loads or spawns its scene first, then attaches
 * listeners, then steps, so an event list holds just what happened after listening began. Contact
 * handlers can also be hooked in to change the scene in the middle of a step. The expected heights
 * follow from geometry: in the falling-box scene the ground's top is at -3.5, so a box 0.6 high
 * rests with its centre at -3.2.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsTest;
using physics_test::Recorder;

namespace {

using Events = std::vector<std::string>;

// Whole event lists are compared, so a repeated, extra or misplaced event fails the test as surely
// as a lost one.
TEST_F(PhysicsTest, LandingSendsOneContactEnterToBothSides) {
    ASSERT_TRUE(Load("PhysicsFall"));
    auto box = Listen("box");
    auto ground = Listen("ground");
    Step(3);
    EXPECT_EQ(box->events, (Events{"trigger zone", "untrigger zone", "enter ground"}));
    EXPECT_EQ(ground->events, (Events{"enter box"}));
    // This has to be an ASSERT, because calling back() on an empty vector further down would be
    // undefined behaviour.
    ASSERT_EQ(ground->enters.size(), 1u);
    // Seen from each side: the normal points at the other and the velocity is ours less theirs.
    const Contact& mine = box->enters.back();
    // The box passed through the zone before landing, and trigger enters are stored in the same
    // list, so the landing is the last entry and not the first.
    EXPECT_EQ(mine.other, N("ground"));
    EXPECT_EQ(mine.otherBody, N("ground"));
    EXPECT_EQ(mine.collider, N("box")->GetComponent<BoxCollider>());
    EXPECT_NEAR(mine.normal.y, -1, 1e-4f);
    // The box falls and the ground stands still, so ours less theirs is negative in y on the box's
    // side and positive on the ground's.
    EXPECT_LT(mine.relativeVelocity.y, -5);
    EXPECT_NEAR(mine.point.y, -3.5f, 0.03f);
    const Contact& theirs = ground->enters.back();
    EXPECT_NEAR(theirs.normal.y, 1, 1e-4f);
    EXPECT_NEAR(theirs.relativeVelocity.y, -mine.relativeVelocity.y, 1e-5f);
    EXPECT_EQ(theirs.otherBody, N("box"));
}

TEST_F(PhysicsTest, TriggerReportsEnterOnceAndExitAndDoesNotBlock) {
    ASSERT_TRUE(Load("PhysicsFall"));
    auto zone = Listen("zone");
    Step(0.55);  // inside the zone now
    EXPECT_EQ(zone->events, (Events{"trigger box"}));
    ASSERT_EQ(zone->enters.size(), 1u);
    // A trigger has no touching point to report, so the contact carries a zero one.
    EXPECT_EQ(zone->enters[0].point, Vec2{});
    Step(3);
    EXPECT_EQ(zone->events, (Events{"trigger box", "untrigger box"}));
    EXPECT_NEAR(N("box")->Position().y, -3.2f, 0.03f);  // fell through it onto the ground
}

// The head has a collider but the body belongs to its parent, so one touch must reach both nodes,
// and the parent is told which child's collider was hit.
TEST_F(PhysicsTest, ChildColliderReportsToItsOwnNodeAndToItsBodysNode) {
    ASSERT_TRUE(Load("PhysicsHero"));
    auto hero = Listen("player");
    auto head = Listen("player/head");
    Step(0.5);
    EXPECT_EQ(hero->events, (Events{"enter ground"}));
    EXPECT_EQ(head->events, (Events{"enter ground"}));
    EXPECT_EQ(hero->enters[0].collider, N("player/head")->GetComponent<BoxCollider>());
    // Walking through the lever: a trigger for both, once.
    BodyOf("player")->SetVelocity({3, 0});
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // The push is renewed each frame so that friction doesn't slow the walk, and it ends past
        // x = 2.5. The y speed is read back and passed on, which leaves gravity's work untouched.
        if (N("player")->Position().x < 2.5f)
            BodyOf("player")->SetVelocity({3, BodyOf("player")->Velocity().y});
    }
    EXPECT_EQ(hero->Count("trigger switch1"), 1);
    EXPECT_EQ(head->Count("trigger switch1"), 1);
    EXPECT_EQ(hero->Count("untrigger switch1"), 1);
    EXPECT_EQ(hero->Count("enter ground"), 1);  // walking along the ground is one contact
}

// Each case pairs an act, run inside the box's landing callback while contacts are still being
// reported, with a check made after the steps are over. The scene is loaded afresh per case, so
// one act can't affect the next.
TEST_F(PhysicsTest, ContactHandlersMayChangeTheWorldUnderTheirFeet) {
    struct Case {
        const char* name;
        std::function<void(PhysicsTest&, Recorder&, const Contact&)> act;
        std::function<void(PhysicsTest&)> check;
    } cases[] = {
        {"destroy the other node", [](PhysicsTest&, Recorder&, const Contact& c) { c.other->Destroy(); },
         [](PhysicsTest& t) {
             EXPECT_EQ(t.N("ground"), nullptr);
             // Resting on the ground would leave it at -3.2, so anything under -4 means it went
             // through.
             EXPECT_LT(t.N("box")->Position().y, -4);  // nothing left to stand on
         }},
        {"destroy its own node", [](PhysicsTest&, Recorder& r, const Contact&) { r.node()->Destroy(); },
         [](PhysicsTest& t) {
             EXPECT_EQ(t.N("box"), nullptr);
             EXPECT_NE(t.N("ground"), nullptr);
         }},
        {"make a new body",
         [](PhysicsTest& t, Recorder&, const Contact&) {
             // Dropped at x = 2, clear of the box, the circle comes to rest at the ground's top
             // plus its radius: -3.5 + 0.25 = -3.25.
             t.Spawn(R"({"name": "spawned", "position": [2, 0], "components": [{"type": "Body"},
                 {"type": "CircleCollider", "radius": 0.25}]})");
         },
         [](PhysicsTest& t) { EXPECT_NEAR(t.N("spawned")->Position().y, -3.25f, 0.03f); }},
        {"switch its collider off and cast a ray",
         [](PhysicsTest& t, Recorder& r, const Contact&) {
             r.node()->GetComponent<BoxCollider>()->SetEnabled(false);
             // The ray runs from -2.5 down to -3.2. It would meet the box's top near -2.9 but
             // stops short of the ground at -3.5, so a miss shows that the collider left the world
             // at once, before the callback returned.
             EXPECT_FALSE(Physics::Raycast(t.scene(), {0, -2.5f}, {0, -1}, 0.7f).has_value());
         },
         [](PhysicsTest& t) { EXPECT_LT(t.N("box")->Position().y, -4); }},
        {"give the ground a body of its own",
         [](PhysicsTest&, Recorder&, const Contact& c) { c.other->AddComponent<Body>()->gravityScale = 2; },
         [](PhysicsTest& t) {
             EXPECT_LT(t.N("ground")->Position().y, -10);  // it falls faster than the box on it
             EXPECT_LT(t.N("box")->Position().y, -10);
         }},
        {"move the ground to another layer",
         [](PhysicsTest&, Recorder&, const Contact& c) { c.other->layer = 0; },
         [](PhysicsTest& t) {
             // The ray from -3 to -4 crosses the ground's top, so a miss under this mask means the
             // collider is no longer filed under its old layer.
             EXPECT_FALSE(
                 Physics::Raycast(t.scene(), {0, -3}, {0, -1}, 1, Layers::Mask({"Ground"})).has_value());
             EXPECT_TRUE(Physics::Raycast(t.scene(), {0, -3}, {0, -1}, 1).has_value());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Load("PhysicsFall"));
        auto box = Listen("box");
        auto ground = Listen("ground");
        // The handler holds the loop's case by reference, so it must not fire after this iteration
        // ends. The name check limits the act to the ground.
        box->onEnter = [&](Recorder& r, const Contact& contact) {
            if (contact.other->name == "ground") c.act(*this, r, contact);
        };
        Step(3);
        c.check(*this);
        // The handle tests false once its node is destroyed, as when the box destroys itself, so
        // it needs checking before use.
        if (box) {
            EXPECT_EQ(box->Count("enter ground"), 1);
        }
        // The ground hears about the landing only while the box was still there to land.
        if (ground) {
            EXPECT_LE(ground->Count("enter box"), 1);
        }
    }
}

TEST_F(PhysicsTest, HandlerDestroyingEveryoneStopsTheRestOfTheNews) {
    Blank();
    Spawn(
        R"({"name": "ground", "position": [0, -1], "components": [{"type": "BoxCollider", "size": [10, 1]}]})");
    // The boxes start at x = -2, 0 and 2 at the same height, so they land together and their
    // contacts are pending in one step.
    for (int i = 0; i < 3; ++i)
        Spawn(R"({"name": "box", "position": [)" + std::to_string(i * 2 - 2) +
              R"(, 0], "components": [{"type": "Body"}, {"type": "BoxCollider", "size": [0.5, 0.5]}]})");
    auto ground = Listen("ground");
    // All three share one name, so a lookup by name can't tell them apart; the recorders are added
    // by walking the root's children instead.
    std::vector<Ref<Recorder>> boxes;
    for (const auto& top : scene().Root()->Children())
        if (top->name == "box") boxes.push_back(top->AddComponent<Recorder>());
    // The first landing the ground hears of destroys every box, including the ones landing in the same step.
    ground->onEnter = [&](Recorder&, const Contact&) {
        for (const auto& top : scene().Root()->Children())
            if (top->name == "box") top->Destroy();
    };
    Step(1);
    EXPECT_EQ(ground->Count("enter box"), 1);
    int heard = 0;
    // A recorder that went with its box counts as zero.
    for (auto& b : boxes) heard += b ? b->Count("enter ground") : 0;
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(N("box"), nullptr);
}

TEST_F(PhysicsTest, DeactivatingANodeStopsItsCollisions) {
    ASSERT_TRUE(Load("PhysicsFall"));
    Step(3);
    // Listening starts after the landing, so the first event expected is the exit.
    auto ground = Listen("ground");
    N("box")->SetActive(false);
    // No step comes between the switch and this ray, so deactivating must take the collider out
    // immediately.
    EXPECT_FALSE(Physics::Raycast(scene(), {0, -2.5f}, {0, -1}, 0.7f).has_value());
    Step(0.1);
    EXPECT_EQ(ground->events, (Events{"exit box"}));
    const float y = N("box")->Position().y;
    Step(1);
    EXPECT_FLOAT_EQ(N("box")->Position().y, y);  // out of the world, it stays put
    // Back on, it lands again; with the ground switched off it falls through.
    N("box")->SetActive(true);
    Step(0.2);
    EXPECT_EQ(ground->events, (Events{"exit box", "enter box"}));
    N("ground")->SetActive(false);
    Step(1);
    // A second of free fall covers about 4.9 units, which takes it from -3.2 well past -5.
    EXPECT_LT(N("box")->Position().y, -5);
}

TEST_F(PhysicsTest, ColliderChangesTakeEffectAtRunTime) {
    ASSERT_TRUE(Load("PhysicsFall"));
    Step(3);
    auto box = Listen("box");
    auto* col = N("box")->GetComponent<BoxCollider>();
    // Taller: it stands higher, with no new landing.
    col->size = {0.6f, 1.0f};
    Step(0.5);
    // Half of the new height above the ground's top: -3.5 + 0.5 = -3.0.
    EXPECT_NEAR(N("box")->Position().y, -3.0f, 0.03f);
    // Offset downwards: the box's node rides higher still.
    col->offset = {0, -0.2f};
    Step(0.5);
    // The collider's centre stays at -3.0 and the node sits 0.2 above it, at -2.8.
    EXPECT_NEAR(N("box")->Position().y, -2.8f, 0.03f);
    // Neither change of shape may look like leaving the ground and landing again.
    EXPECT_TRUE(box->events.empty());
    // A trigger stops standing on things.
    col->isTrigger = true;
    Step(1);
    EXPECT_LT(N("box")->Position().y, -4);
    // The solid contact ends first, then the overlap begins as a trigger, and it ends once the box
    // has dropped out of the ground's underside.
    EXPECT_EQ(box->events, (Events{"exit ground", "trigger ground", "untrigger ground"}));
}

TEST_F(PhysicsTest, SeveralCollidersOnOneNodeAreEachTheirOwn) {
    Blank();
    Node* wall = Spawn(R"({"name": "wall", "components": [
        {"type": "BoxCollider", "size": [1, 1], "offset": [-2, 0]},
        {"type": "BoxCollider", "size": [1, 1], "offset": [2, 0]}]})");
    auto cols = wall->GetComponents<BoxCollider>();
    ASSERT_EQ(cols.size(), 2u);
    // Straight down at x = 2 the ray can meet just the second box, which spans 1.5 to 2.5, so the
    // hit tells the two colliders apart.
    auto hit = Physics::Raycast(scene(), {2, 5}, {0, -1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, cols[1]);
    cols[1]->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(scene(), {2, 5}, {0, -1}, 10));
    hit = Physics::Raycast(scene(), {-2, 5}, {0, -1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, cols[0]);
}

TEST_F(PhysicsTest, FrictionAndBouncinessComeFromTheColliderOrElseTheBody) {
    struct Case {
        const char* body;
        const char* collider;
        float vx;          // given along the floor
        float minX, maxX;  // where it is after 2 s
        // Above zero it also marks the bouncing case, which starts at height 2 and has its top
        // checked; -1 skips that check.
        float minTop;      // highest point after the first landing
    } cases[] = {
        // Unity-like defaults: 0.4 friction, no bounce. Sliding at 2 stops within 2²/(2·0.4·g) = 0.51.
        {R"({"type": "Body", "freezeRotation": true})", R"({"type": "BoxCollider", "size": [0.5, 0.5]})", 2,
         0.4f, 0.6f, -1},
        {R"({"type": "Body", "freezeRotation": true, "friction": 0})",
         R"({"type": "BoxCollider", "size": [0.5, 0.5]})", 2, 3.9f, 4.1f, -1},
        {R"({"type": "Body", "freezeRotation": true, "friction": 0})",
         R"({"type": "BoxCollider", "size": [0.5, 0.5], "friction": 0.4})", 2, 0.4f, 0.6f, -1},
        {R"({"type": "Body", "bounciness": 0.8})", R"({"type": "CircleCollider", "radius": 0.25})", 0, -0.01f,
         0.01f, 0.5f},
    };
    // With no friction the box covers 2 · 2 = 4 units, and in the third case the collider's 0.4
    // wins over the body's 0. The ball falls 1.75, and keeping 0.8 of its speed it rises about
    // 0.64 · 1.75 = 1.12, well over the 0.5 asked.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.body) + c.collider);
        EXPECT_TRUE(Load("Empty"));
        Spawn(
            R"({"name": "floor", "position": [0, -0.5], "components": [{"type": "BoxCollider", "size": [20, 1]}]})");
        // At 0.25 a box 0.5 high starts exactly on the floor, whose top is at 0, so it slides from
        // the first frame.
        Node* n = Spawn(std::string(R"({"name": "thing", "position": [0, )") + (c.minTop > 0 ? "2" : "0.25") +
                        R"(], "components": [)" + c.body + ", " + c.collider + "]}");
        n->GetComponent<Body>()->SetVelocity({c.vx, 0});
        float top = -100;
        bool landed = false;
        for (int i = 0; i < 120; ++i) {
            Frames(1);
            const float v = n->GetComponent<Body>()->Velocity().y;
            // Moving upwards is the sign of a rebound. Without this the starting height of 2 would
            // count as the top.
            landed |= v > 0.1f;
            if (landed) top = std::max(top, n->Position().y);
        }
        EXPECT_GT(n->Position().x, c.minX);
        EXPECT_LT(n->Position().x, c.maxX);
        if (c.minTop > 0) {
            EXPECT_GT(top, c.minTop);
        }
    }
}

TEST_F(PhysicsTest, TooSmallColliderIsLeftOutWithOneMessage) {
    // The capture has to exist before the scene is loaded and stepped, or the message could be
    // missed.
    testing_support::LogCapture log;
    ASSERT_TRUE(Load("PhysicsFall"));
    auto* col = N("box")->GetComponent<BoxCollider>();
    col->size = {0.6f, 0};
    Step(1);
    EXPECT_LT(N("box")->Position().y, -4);
    int lines = 0;
    // The comparison adds 1 for a matching line and 0 otherwise. The bad size lasts through the
    // whole second of steps, yet must be reported once.
    for (const auto& l : log.lines) lines += l.find("too small") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(log.Has("box"));
    // Scaled to nothing and back, as a pop-in does: out of the world meanwhile, and no message.
    col->size = {0.6f, 0.6f};
    // The box has been falling all this time, so it is put back above the ground and stopped
    // before the next part.
    N("box")->SetPosition(Vec2{0, 0});
    BodyOf("box")->SetVelocity({0, 0});
    N("box")->SetLocalScale({0, 0});
    Step(0.5);
    EXPECT_FALSE(col->InWorld());
    N("box")->SetLocalScale({1, 1});
    Step(3);
    EXPECT_NEAR(N("box")->Position().y, -3.2f, 0.03f);
    lines = 0;
    for (const auto& l : log.lines) lines += l.find("too small") != std::string::npos;
    // The log still holds the first message, so a count of 1 means that scaling to zero added
    // none.
    EXPECT_EQ(lines, 1);
}

}  // namespace
