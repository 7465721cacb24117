#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

TEST_F(PhysicsTest, RayHitsTheNearestColliderOnTheAskedLayersAndNeverATrigger) {
    ASSERT_TRUE(Load("PhysicsRays"));
    const uint32_t ground = Mask({"Ground"});
    const uint32_t none = 0;
    struct Case {
        Vec2 origin, dir;
        float dist;
        uint32_t mask;
        const char* hit;  // null: nothing
        float distance;
    } cases[] = {
        {{0, 0}, {1, 0}, 10, Physics::kAllLayers, "wall", 1.75f},  // the trigger in front is never hit
        {{0, 0}, {1, 0}, 10, ground, "floor", 4 - 0.25f / std::cos(30 * kDeg2Rad)},  // not the wall's layer
        {{0, 0}, {1, 0}, 1.7f, Physics::kAllLayers, nullptr, 0},                     // too short
        {{0, 0}, {1, 0}, 10, none, nullptr, 0},
        {{5, 0}, {3, 0}, 10, ground, "ball", 0.5f},        // the direction need not be unit length
        {{6, 0}, {0, 1}, 10, ground, "ball", 0},           // starting inside: hit where it starts
        {{12, 0}, {-1, 0}, 10, ground, "mirrored", 3.5f},  // offset mirrored and stretched by the scale
        {{0, 12}, {0, -1}, 10, ground, "wedge", 2.0f},     // into the notch of a concave polygon
        {{0.9f, 12}, {0, -1}, 10, ground, "wedge", 1.1f},
        {{0, 0}, {0, 0}, 10, Physics::kAllLayers, nullptr, 0},  // no direction: nothing, no crash
        {{0, 0}, {1, 0}, 0, Physics::kAllLayers, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hit ? c.hit : "nothing") + " from " + std::to_string(c.origin.x) + "," +
                     std::to_string(c.origin.y));
        auto hit = Physics::Raycast(scene(), c.origin, c.dir, c.dist, c.mask);
        ASSERT_EQ(hit.has_value(), c.hit != nullptr);
        if (!hit) continue;
        EXPECT_EQ(hit->node->name, c.hit);
        EXPECT_NEAR(hit->distance, c.distance, 0.015f);  // Box2D's polygon skin is 0.01
    }
    // The same rays as batches, one a mask: each answer as its ray's alone.
    for (const uint32_t mask : {Physics::kAllLayers, ground, none}) {
        std::vector<Ray> rays;
        std::vector<const Case*> of;
        for (const auto& c : cases)
            if (c.mask == mask) {
                rays.push_back({c.origin, c.dir, c.dist});
                of.push_back(&c);
            }
        const auto hits = Physics::Raycasts(scene(), rays, mask);
        ASSERT_EQ(hits.size(), rays.size());
        for (size_t i = 0; i < hits.size(); ++i) {
            SCOPED_TRACE(std::string("batched: ") + (of[i]->hit ? of[i]->hit : "nothing"));
            ASSERT_EQ(hits[i].has_value(), of[i]->hit != nullptr);
            if (hits[i]) {
                EXPECT_EQ(hits[i]->node->name, of[i]->hit);
                EXPECT_NEAR(hits[i]->distance, of[i]->distance, 0.015f);
            }
        }
    }
}

TEST_F(PhysicsTest, RayReportsWhereAndWhatItHit) {
    ASSERT_TRUE(Load("PhysicsRays"));
    auto hit = Physics::Raycast(scene(), {0, 0.5f}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, N("wall")->GetComponent<BoxCollider>());
    EXPECT_EQ(hit->bodyNode, N("wall"));
    EXPECT_NEAR(hit->point.x, 1.75f, 0.015f);
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-5f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-5f);
    // The floor stands turned by 30 degrees: its bottom face looks that way.
    auto tilted = Physics::Raycast(scene(), {4.5f, -3}, {0, 1}, 10, Mask({"Ground"}));
    ASSERT_TRUE(tilted);
    EXPECT_EQ(tilted->node->name, "floor");
    EXPECT_NEAR(tilted->normal.x, std::sin(30 * kDeg2Rad), 1e-4f);
    EXPECT_NEAR(tilted->normal.y, -std::cos(30 * kDeg2Rad), 1e-4f);
    EXPECT_NEAR(tilted->node->Rotation(), 30, 1e-4f);
}

TEST_F(PhysicsTest, RaycastAllListsEachColliderOnceNearestFirst) {
    ASSERT_TRUE(Load("PhysicsRays"));
    auto hits = Physics::RaycastAll(scene(), {0, 0}, {1, 0}, 20);
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.node->name);
    EXPECT_EQ(names, (std::vector<std::string>{"wall", "floor", "ball", "mirrored"}));
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
}

TEST_F(PhysicsTest, RaysFollowCollidersMovedOrChangedByCode) {
    ASSERT_TRUE(Load("PhysicsRays"));
    const uint32_t ground = Mask({"Ground"});
    ASSERT_TRUE(Physics::Raycast(scene(), {0, 0}, {1, 0}, 10, ground));
    // A static collider moved by code is where its node is, at once.
    N("floor")->SetPosition(Vec2{4, 5});
    auto hit = Physics::Raycast(scene(), {0, 0}, {1, 0}, 10, ground);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node->name, "ball");
    // Moved by a tiny step, as a pit dug by a stream is.
    N("wall")->Translate({0.0004f, 0}, Space::World);
    hit = Physics::Raycast(scene(), {0, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 1.7504f, 1e-4f + 0.01f);
    // A parent moved by code carries its child collider along.
    Node* holder = Spawn(R"({"name": "holder", "position": [0, -20], "children": [
        {"name": "plank", "layer": "Ground", "position": [1, 0], "components": [{"type": "BoxCollider"}]}]})");
    ASSERT_TRUE(Physics::Raycast(scene(), {1, -18}, {0, -1}, 5, ground));
    holder->SetPosition(Vec2{5, -20});
    const Ray probes[2] = {{{1, -18}, {0, -1}, 5}, {{6, -18}, {0, -1}, 5}};
    const auto batch = Physics::Raycasts(scene(), probes, ground);
    EXPECT_FALSE(batch[0]) << "a batch sees what moved before it";
    EXPECT_TRUE(batch[1]);
    EXPECT_FALSE(Physics::Raycast(scene(), {1, -18}, {0, -1}, 5, ground));
    hit = Physics::Raycast(scene(), {6, -18}, {0, -1}, 5, ground);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node->name, "plank");
    // The layer is read when the ray is cast.
    N("plank")->layer = 0;
    EXPECT_FALSE(Physics::Raycast(scene(), {6, -18}, {0, -1}, 5, ground));
    // A switched-off collider is not there.
    N("wall")->GetComponent<BoxCollider>()->SetEnabled(false);
    hit = Physics::Raycast(scene(), {0, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node->name, "ball");
}

TEST_F(PhysicsTest, GroundProbesSeeTheGroundUnderAStandingHero) {
    ASSERT_TRUE(Load("PhysicsHero"));
    Step(1);
    const uint32_t ground = Mask({"Ground"});
    // The probes sit at the bottom of the hero's box, a hair inside or above the ground.
    for (const char* probe : {"left", "mid", "right"}) {
        SCOPED_TRACE(probe);
        Node* p = N(std::string("player/groundCheck/") + probe);
        auto hit = Physics::Raycast(scene(), p->Position().xy(), {0, -1}, 0.05f, ground);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->node->name, "ground");
    }
    // In the air, none does.
    N("player")->SetPosition(Vec2{0, 0});
    EXPECT_FALSE(
        Physics::Raycast(scene(), N("player/groundCheck/mid")->Position().xy(), {0, -1}, 0.05f, ground));
}

}  // namespace
