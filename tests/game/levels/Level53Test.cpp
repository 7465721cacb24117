// The jump-only hero of levels 53 to 56 and his triggers, on the shipped scenes.
#include <gtest/gtest.h>

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "support/GameFixture.h"

namespace {

class JumpOnly : public game_test::GameTest {
protected:
    void PutHeroAt(engine::Vec2 at) {
        Hero().node()->SetPosition(at);
        Hero().Rig()->SetVelocity({0, 0});
    }
    engine::Node* Camera() { return engine::Camera::Main(S())->node(); }
};

// A steady normal voice leaves him standing where he is; a loud one hops him forward.
TEST_F(JumpOnly, SpeakingMovesNothingAndAShoutHops) {
    struct Case {
        float loudness;
        bool hops;
    };
    for (const Case& c : {Case{3, false}, Case{12, true}}) {
        SCOPED_TRACE(c.loudness);
        TearDown();
        SetUp();
        Open("Level53");
        const engine::Vec3 start = Hero().node()->Position();
        loudness = c.loudness;
        float highest = start.y;
        for (int f = 0; f < 120; ++f) {
            Frames(1);
            highest = std::max(highest, Hero().node()->Position().y);
        }
        EXPECT_EQ(highest > start.y + 1, c.hops);
        EXPECT_EQ(Hero().node()->Position().x > start.x + 1, c.hops);
    }
}

// Landing before the pit drops the stone into it, once: landing there again leaves it where it fell.
TEST_F(JumpOnly, TheStoneDropsOnce) {
    Open("Level53");
    engine::Node* stone = Find("world/target");
    const float high = stone->Position().y;
    PutHeroAt({0.7f, -3.18f});
    Step(0.6);
    EXPECT_NEAR(stone->Position().y, high - 7, 1e-3);
    PutHeroAt({-1.5f, -3.18f});
    Step(0.2);
    PutHeroAt({0.7f, -3.18f});
    Step(0.6);
    EXPECT_NEAR(stone->Position().y, high - 7, 1e-3);
}

// Half a second after he lands on the soft cloud, its second puff lets him through and the camera comes
// down to Y 3 in another half second; then it follows him sideways again.
TEST_F(JumpOnly, TheSoftCloudGivesWayAndTheCameraComesDown) {
    Open("Level56");
    engine::Node* cloud = Find("world/grounds/cloud2");
    const auto puffs = cloud->GetComponents<engine::BoxCollider>();
    ASSERT_EQ(puffs.size(), 2u);
    const float camY = Camera()->Position().y;
    PutHeroAt({0.7f, 4.52f});
    Step(0.4);
    EXPECT_TRUE(puffs[1]->Enabled());
    EXPECT_FLOAT_EQ(Camera()->Position().y, camY);
    Step(0.2);
    EXPECT_TRUE(puffs[0]->Enabled());
    EXPECT_FALSE(puffs[1]->Enabled());
    Step(0.6);
    EXPECT_FLOAT_EQ(Camera()->Position().y, 3);
    EXPECT_TRUE(W().isFollow);
    // Wherever he lands, the camera keeps him where it had him.
    const float offset = Camera()->Position().x - Hero().node()->Position().x;
    Hero().node()->SetPosition(engine::Vec2{3, 1});
    Frames(1);
    EXPECT_NEAR(Camera()->Position().x - 3, offset, 1e-3);
}

}  // namespace
