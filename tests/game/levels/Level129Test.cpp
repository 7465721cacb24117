// The bucket levels on their shipped scenes with a test voice: a bucket on the ground, before play and in it.
#include <gtest/gtest.h>

#include "engine/core/Contact.h"
#include "game/core/GameState.h"
#include "game/core/Rms.h"
#include "game/levels/Level129.h"
#include "game/levels/Level130.h"
#include "game/screens/World.h"
#include "support/GameFixture.h"

namespace {

using engine::Node;

class Buckets : public game_test::GameTest {
protected:
    game::World& W() { return *Find("world")->GetComponent<game::World>(); }
    // The hanging bucket meets the road, as the physics tells it.
    void Touch(const char* bucket) {
        Node* b = Find(std::string("world/player/load/") + bucket);
        ASSERT_NE(b, nullptr) << bucket;
        engine::Contact c;
        c.other = c.otherBody = Find("world/grounds/ground");
        ASSERT_NE(c.other, nullptr);
        b->GetComponent<game::Bucket129>()->OnContactEnter(c);
    }
};

TEST_F(Buckets, TheIntroDropsHimBucketsAndAllWithoutLosingTheLevel) {
    Open("Level129");
    Step(3.5);  // dropped from the sky at 2 s; he has landed
    ASSERT_EQ(W().GState(), game::GameState::flash);
    Touch("bucketL");
    Touch("bucketR");
    EXPECT_FALSE(W().Decided());
    // The intro plays out to the end, and play begins with him on his feet.
    Step(23);
    EXPECT_EQ(W().GState(), game::GameState::playing);
    EXPECT_EQ(Active(), "Level129");
    EXPECT_NEAR(Find("world/player")->Position().x, game::Player129::kPlayAt.x, 0.05f);
}

TEST_F(Buckets, ABucketOnTheGroundInPlaySpillsAndLosesTwoSecondsLater) {
    game::Rms::Record("flash_129", 1);
    Open("Level129");
    ASSERT_EQ(W().GState(), game::GameState::playing);
    Touch("bucketR");
    EXPECT_TRUE(W().Decided());
    Touch("bucketL");  // the second bucket changes nothing
    loudness = 3;
    Step(1.8);
    EXPECT_EQ(Active(), "Level129") << "the end screen waits two seconds";
    EXPECT_EQ(W().GState(), game::GameState::end);
    ASSERT_TRUE(StepUntil("Lost", 2));
    Frames(2);
    EXPECT_EQ(TextAt("Canvas/str"), "这天下第一不好做~");
    EXPECT_EQ(TextAt("Canvas/bts/redo/Text"), "我要努力");
}

TEST(BucketThrow, TheLoudnessPicksOneOfFourSpeeds) {
    const std::pair<float, float> cases[] = {{8, 9},   {12, 9},     {23.9f, 9}, {24, 10}, {35.9f, 10},
                                             {36, 11}, {47.9f, 11}, {48, 12},   {200, 12}};
    for (const auto& [vol, speed] : cases) EXPECT_EQ(game::Player130::ThrowSpeed(vol), speed) << vol;
}

TEST_F(Buckets, AFullBucketKeepsTheLumpsThatStillComeAndOnlyBothFullWin) {
    game::Rms::Record("flash_130", 1);
    Open("Level130");
    auto& p = *Find("world/player")->GetComponent<game::Player130>();
    Node* near = Find("world/buckets/bucket0");
    // A lump thrown into the near bucket, as the physics tells it.
    auto drop = [&](Node* bucket) {
        Node* lump = S().Instantiate(*Find("world/shit_tp"), Find("world"));
        lump->SetActive(true);
        Frames(1);
        engine::Contact c;
        c.other = c.otherBody = bucket;
        lump->GetComponent<game::Shit130>()->OnTriggerEnter(c);
        Frames(1);
        return lump;
    };
    for (int i = 0; i < 3; ++i) drop(near);
    EXPECT_EQ(near->ChildCount(), 0) << "lumps below the count are gone";
    drop(near);
    drop(near);
    EXPECT_EQ(p.shitNo_0, 5);
    EXPECT_EQ(near->ChildCount(), 2) << "the fourth and the fifth stay in the full bucket";
    Step(2.5);
    EXPECT_FALSE(Find("world")->GetComponent<game::World>()->Decided()) << "one full bucket is not the job";
    for (int i = 0; i < 4; ++i) drop(Find("world/buckets/bucket1"));
    ASSERT_TRUE(StepUntil("Win", 3));
}

}  // namespace
