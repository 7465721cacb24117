// The hero who replays what he heard (levels 45 to 48), on their shipped scenes, stepped one physics step
// (one sample) at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Globe.h"
#include "game/core/Rms.h"
#include "game/levels/Level45.h"
#include "support/GameFixture.h"

namespace {

class Replay : public game_test::GameTest {
protected:
    // The level, its way already shown once, so that it listens at once.
    void Listen(const std::string& scene) {
        game::Rms::Record("flash_" + scene, 1);
        ASSERT_TRUE(Load(scene));
        Samples(25);
        startX = P().node()->Position().x;
    }
    void Samples(int n) {
        for (int i = 0; i < n; ++i) eng->Frame(0.02);
    }
    game::Player45& P() { return *Find("world/player")->GetComponent<game::Player45>(); }
    engine::Vec2 V() { return P().Rig()->Velocity(); }
    float FaceAlpha() {
        return Find("world/player/head/init")->GetComponent<engine::SpriteRenderer>()->color.a;
    }
    float startX = 0;
};

// Silence keeps nothing; the first sound starts the recording (and is not kept) and pales his face; every
// sample is kept to the sixtieth quiet one in a row, which is not. Replayed a second later, the sound walks
// him for its stretch, and a second after the last sample the try is lost.
TEST_F(Replay, ASoundThenSilenceIsKeptWithFiftyNineQuietSamplesAndWalkedOnce) {
    Listen("Level45");
    Samples(25);
    EXPECT_TRUE(P().vols.empty());
    EXPECT_FLOAT_EQ(FaceAlpha(), 1);
    loudness = 1.5f;
    Samples(41);
    EXPECT_EQ(P().vols.size(), 40u);
    EXPECT_NEAR(FaceAlpha(), 0.2f, 1e-3f);
    EXPECT_EQ(P().node()->Position().x, startX) << "he moved while listening";
    loudness = 0;
    Samples(60);
    const double replay = Now();
    ASSERT_EQ(P().vols.size(), 99u);
    EXPECT_TRUE(P().RoutineRunning("ReadVolDo"));
    EXPECT_TRUE(std::all_of(P().vols.begin(), P().vols.begin() + 40, [](float v) { return v > 1.4f; }));
    EXPECT_TRUE(std::all_of(P().vols.begin() + 40, P().vols.end(), [](float v) { return v < 0.1f; }));
    Samples(50 + 20);  // the second's wait, then half the loud stretch
    EXPECT_NEAR(FaceAlpha(), 1, 1e-3f);
    EXPECT_NEAR(V().x, P().walkSpeed, 0.05f);
    Samples(25);  // the stretch is over: no walk sets his speed again, and friction stops him
    EXPECT_LT(V().x, P().walkSpeed - 0.3f);
    Samples(40);
    EXPECT_LT(V().x, 0.05f);
    for (int i = 0; i < 100 && !game::World::outcome.ended; ++i) Samples(1);
    ASSERT_TRUE(game::World::outcome.ended);
    EXPECT_EQ(game::World::outcome.type, game::EndType::lose);
    EXPECT_NEAR(Now() - replay, 1 + 99 * 0.02 + 1, 0.05);
}

// Replayed, a loud stretch of 9, 20 and 15 jumps once (the later samples find him in the air), with the
// speed of the loudest of a sample and the two after it: 20's, 8 on 12-3's hero, whose jump grows with
// the loudness.
TEST_F(Replay, ALoudStretchJumpsOnceWithTheSpeedOfItsLoudestSample) {
    Listen("Level47");
    ASSERT_TRUE(P().jumpSpeedVar);
    for (float v : {1.5f, 9.0f, 20.0f, 15.0f}) {
        loudness = v;
        Samples(1);
    }
    loudness = 0;
    Samples(60);
    ASSERT_GE(P().vols.size(), 3u);
    EXPECT_NEAR(P().vols[0], 9, 0.05f);
    EXPECT_NEAR(P().vols[1], 20, 0.05f);
    EXPECT_NEAR(P().vols[2], 15, 0.05f);
    Samples(51);
    const float a = P().JumpAng() * engine::kDeg2Rad;
    EXPECT_NEAR(V().x, 8 * std::cos(a), 0.02f);
    EXPECT_GT(V().y, 7);
    Samples(5);
    EXPECT_EQ(Plays("sound/fly"), 1);
}

// A recording that never pauses keeps 1000 samples and then ends the try with its line: left to itself
// the level would stand still for good, the hero listening.
TEST_F(Replay, ATalkWithoutAPauseEndsTheTryAtAThousandSamples) {
    Listen("Level45");
    loudness = 3;
    Samples(1 + 999);
    EXPECT_FALSE(game::World::outcome.ended);
    Samples(1);
    ASSERT_TRUE(game::World::outcome.ended);
    EXPECT_EQ(game::World::outcome.type, game::EndType::lose);
    EXPECT_EQ(game::Globe::strInfo, game::Player45::kTalkedTooLong);
    EXPECT_EQ(P().vols.size(), 1000u);
    EXPECT_EQ(P().node()->Position().x, startX);
    EXPECT_FALSE(P().RoutineRunning("ReadVolDo"));
}

// The first visit shows the way: the camera goes to 2 short of the flag in 4 s and back in 4, the hero
// frozen and deaf meanwhile; then it listens. A later visit listens at once.
TEST_F(Replay, OnlyTheFirstVisitShowsTheWayToTheFlag) {
    ASSERT_TRUE(Load("Level45"));
    engine::Node* cam = Find("Main Camera");
    const float home = cam->Position().x;
    const float flagX = Find("flag")->Position().x;
    loudness = 3;  // talking through the preview changes nothing
    Step(0.5);
    EXPECT_EQ(W().GState(), game::GameState::flash);
    Step(4.5);
    EXPECT_NEAR(cam->Position().x, flagX - 2, 0.1f);
    Step(3.8);
    EXPECT_EQ(W().GState(), game::GameState::flash);
    EXPECT_TRUE(P().vols.empty());
    Step(0.4);
    EXPECT_EQ(W().GState(), game::GameState::playing);
    EXPECT_NEAR(cam->Position().x, home, 0.1f);
    EXPECT_EQ(game::Rms::GetRecord("flash_Level45", 0), 1);
    Step(0.2);
    EXPECT_FALSE(P().vols.empty()) << "not listening after the preview";

    ASSERT_TRUE(Load("Level45"));
    Frames(2);
    EXPECT_EQ(W().GState(), game::GameState::playing);
}

}  // namespace
