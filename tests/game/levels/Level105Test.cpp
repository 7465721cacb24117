// The goose levels, 105 to 108, on their shipped scenes with a test voice: the rules a scripted play of one
// attempt can't reach.
#include <gtest/gtest.h>

#include "engine/core/Contact.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/tween/PathTween.h"
#include "game/core/Globe.h"
#include "game/core/Rms.h"
#include "game/levels/Level105.h"
#include "support/GameFixture.h"

namespace {

using engine::Node;

class Goose : public game_test::GameTest {
protected:
    game::Player105& P() { return *Find("world/player")->GetComponent<game::Player105>(); }
    Node* GooseNode() { return Find("world/goose"); }
    // Level 105 as seen the second time: no bubbles, the goose sets out at once.
    void LoadSeen() {
        game::Rms::Record("said_105", 1);
        ASSERT_TRUE(Load("Level105"));
    }
    void Put(Node* n, float x, float y) {
        n->SetPosition(engine::Vec2{x, y});
        if (auto* b = n->GetComponent<engine::Body>()) b->SetVelocity({0, 0});
    }
    // A bowl just ahead of him where he starts, on the low ground: he reaches it at the first word, low and
    // with the goose close behind.
    void BowlAhead() {
        Build(R"({"name": "bowl", "position": [-0.8, -3.0],
                                  "components": [{"type": "BoxCollider", "size": [0.4, 1], "isTrigger": true}]})",
              Find("world"));
    }
    // Talks him into the bowl; the goose phase starts 1.5 s later.
    void IntoTheBowl() {
        loudness = 3;
        for (int i = 0; i < 120 && P().ForPlayer(); ++i) Frames(1);
        loudness = 0;
        ASSERT_FALSE(P().ForPlayer());
    }
    bool UntilDecided(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !W().Decided(); ++i) Frames(1);
        return W().Decided();
    }
};

// A jump that lands him in the bowl stops him there: less than 0.2 forward in its second, and no loss.
TEST_F(Goose, AJumpIntoTheBowlIsNoBlockedJump) {
    LoadSeen();
    Frames(1);
    Node* hero = Find("world/player");
    Put(hero, 14.4f, 0.22f);  // on the high ground, the bowl a step away
    Frames(10);
    const float x0 = hero->Position().x;
    loudness = 12;
    for (int i = 0; i < 60 && P().ForPlayer(); ++i) Frames(1);
    loudness = 0;
    ASSERT_FALSE(P().ForPlayer()) << "he jumped into the bowl";
    Step(1.2);  // past the jump's second
    EXPECT_LT(hero->Position().x - x0, 0.2f) << "a blocked jump by its distance";
    EXPECT_FALSE(W().Decided());
    Step(1.3);
    ASSERT_EQ(Active(), "Level105");
    EXPECT_EQ(W().GState(), game::GameState::playing) << "the goose's turn";
}

// Once he is at the bowl the goose phase owns the level: the goose, close behind him while he is low, walks
// no nearer and catches nothing. Brought near him by the voice, it is picked up.
TEST_F(Goose, AtTheBowlTheGooseStopsChasingAndComesOnlyWhenDriven) {
    LoadSeen();
    BowlAhead();
    IntoTheBowl();
    const float gooseX = GooseNode()->Position().x;
    Step(2);
    EXPECT_FALSE(W().Decided()) << "caught after the bowl";
    EXPECT_NEAR(GooseNode()->Position().x, gooseX, 0.05f);
    loudness = 3;  // the goose walks now, not he
    ASSERT_TRUE(UntilDecided(3));
    EXPECT_LT(Find("world/player")->Position().x - GooseNode()->Position().x, game::Player105::kReach);
    ASSERT_TRUE(StepUntil("Win", 4));
    EXPECT_EQ(Plays("sound/fu"), 1);
}

// A level decided before he gets to the bowl stays decided: the bowl hands nothing over.
TEST_F(Goose, TheBowlChangesNothingOnceTheLevelIsDecided) {
    LoadSeen();
    BowlAhead();
    Frames(1);
    ASSERT_TRUE(W().EndAfter(2, game::EndType::lose));
    P().OnTriggerEnter(engine::Contact{Find("world/bowl")});
    EXPECT_TRUE(P().ForPlayer());
    EXPECT_EQ(W().GState(), game::GameState::end);
    EXPECT_EQ(Find("world/bowl")->name, "bowl");
}

// The goose catches him only while he is low (at a height of 0 or less), however near it comes.
TEST_F(Goose, TheGooseCatchesOnlyALowHero) {
    const struct {
        float top;  // of a ledge he stands on, the goose walking by below
        bool caught;
    } cases[] = {{-0.28f, false}, {-0.4f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        LoadSeen();
        Build(R"({"prefab": "objs/ground", "name": "ledge", "position": [0, )" +
                  std::to_string(c.top - 0.2f) +
                  R"(], "components": [{"type": "Ground", "size": [1.6, 0.4]}]})",
              Find("world/grounds"));
        Put(Find("world/player"), 0, c.top + 0.35f);
        // Until the goose has gone by below him, or has him.
        for (int i = 0; i < 60 * 5 && !W().Decided() && GooseNode()->Position().x < 1.6f; ++i) Frames(1);
        EXPECT_EQ(W().Decided(), c.caught);
        if (c.caught) {
            Step(1.6);
            EXPECT_EQ(game::Globe::strInfo, game::Player105::kCaught);
        }
    }
}

// The goose is upright within 20 degrees either way, however its angle is written; tipped further, the
// level is lost half a second later.
TEST_F(Goose, AGooseTippedTwentyDegreesOrMoreFalls) {
    const struct {
        float angle;
        bool falls;
    } cases[] = {{15, false}, {-10, false}, {350, false}, {-350, false},
                 {25, true},  {-25, true},  {335, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        LoadSeen();
        BowlAhead();
        IntoTheBowl();
        Step(1.6);
        GooseNode()->SetRotation(c.angle);
        Step(0.2);
        EXPECT_EQ(W().Decided(), c.falls);
        if (!c.falls) continue;
        EXPECT_FALSE(game::World::outcome.ended) << "shown half a second later";
        Step(0.5);
        EXPECT_EQ(game::World::outcome.type, game::EndType::lose);
        EXPECT_EQ(game::Globe::strInfo, game::Player105::kFell);
        ASSERT_TRUE(StepUntil("Lost", 2));
    }
}

// The hint: at the end of his way the camera goes over to the goose and follows it at no distance while it
// comes along its own path, which waits until then.
TEST_F(Goose, TheHintHandsTheCameraToTheGoose) {
    Open("Tip105");
    Node* goose = Find("world/goose");
    auto* path = goose->GetComponent<engine::PathTween>();
    Node* cam = engine::Camera::Main(S())->node();
    int frames = 0;
    while (!goose->ActiveSelf() && frames++ < 60 * 20) Frames(1);
    ASSERT_TRUE(goose->ActiveSelf());
    EXPECT_FALSE(path->IsPlaying());
    EXPECT_TRUE(Shown("man/body/stand"));
    Step(1.2);
    EXPECT_TRUE(path->IsPlaying());
    Step(1);
    EXPECT_NEAR(cam->Position().x, goose->Position().x, 1e-3f);
}

}  // namespace
