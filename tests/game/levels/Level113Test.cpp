// The mouse levels 113 to 116 on their shipped scenes with a test voice: where the hero stops, how the
// mouse decides by a still hero, what counts as in his hands, the food taken before the mouse starts, and
// level 116's clocks.
#include <gtest/gtest.h>

#include "engine/io/SceneLoader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tween.h"
#include "game/levels/Level113.h"
#include "game/levels/Level115.h"
#include "game/levels/Level116.h"
#include "support/GameFixture.h"

namespace {

using engine::Node;

class Mouse : public game_test::GameTest {
protected:
    game::Player113& P() { return *Find("world/player")->GetComponent<game::Player113>(); }
    game::Mouse113& M() { return *Find("world/mouse")->GetComponent<game::Mouse113>(); }
    Node* MouseNode() { return Find("world/mouse"); }
    float HeroX() { return Find("world/player")->Position().x; }
    // Puts the mouse `d` right of the hero, on the floor.
    void PutMouse(float d) { MouseNode()->SetPosition(engine::Vec2{HeroX() + d, MouseNode()->Position().y}); }
    void Shout(double seconds = 0.1) {
        loudness = 12;
        Step(seconds);
        loudness = 0;
    }
    void Fresh() {
        TearDown();
        SetUp();
    }
};

// A tension of 0 (or below, but for -1) leaves the near decision nothing to draw from.
TEST_F(Mouse, AMouseWithNoDrawIsRefused) {
    ASSERT_TRUE(Load("Level113"));
    engine::SceneLoader loader(eng->Types(), eng->Res());
    for (int t : {0, -2, -10}) {
        SCOPED_TRACE(t);
        const nlohmann::json node = {{"name", "m"}, {"components", {{{"type", "Mouse113"}, {"tension", t}}}}};
        std::string err;
        EXPECT_EQ(loader.InstantiateJson(S(), node, nullptr, err), nullptr);
        EXPECT_NE(err.find("Mouse113.tension: must be -1"), std::string::npos) << err;
    }
}

// Speaking walks him up to 0.7 before the food and no closer, however long it lasts.
TEST_F(Mouse, TheHeroStopsShortOfTheFood) {
    ASSERT_TRUE(Load("Level113"));
    loudness = 3;
    Step(3);
    const float limit = P().FoodX() - game::Player113::kFoodGap;
    EXPECT_NEAR(HeroX(), limit, 0.1f);
    const float at = HeroX();
    Step(2);
    EXPECT_NEAR(HeroX(), at, 0.01f) << "he slid on";
}

// Close to a still hero the mouse decides at once: with his test switch on it always comes, along the
// floor, or leaping onto the food when the food is higher; at a tension of -1 it shies away all the
// same. Whichever it does, it keeps 2 to 6 more away before it creeps back.
TEST_F(Mouse, ByAStillHeroTheMouseComesOrShies) {
    struct Case {
        const char* about;
        int tension;
        float foodUp;
        int dir;
        bool leaps;
    } cases[] = {{"comes along the floor", 2, 0, -1, false},
                 {"leaps for food above it", 2, 1, 0, true},
                 {"always shy", -1, 0, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.about);
        Fresh();
        ASSERT_TRUE(Load("Level113"));
        P().test = true;
        M().tension = c.tension;
        Node* food = Find("world/food");
        food->SetPosition(food->Position().xy() + engine::Vec2{0, c.foodUp});
        Step(3.1);
        ASSERT_TRUE(M().Acting());
        PutMouse(1.9f);
        Frames(3);
        EXPECT_EQ(M().move_dir, c.dir);
        EXPECT_EQ(engine::Tween::IsTweening(MouseNode()), c.leaps);
        EXPECT_GE(M().escape_dis, 2);
        EXPECT_LE(M().escape_dis, 6);
    }
}

// His body is not his hands: a mouse at his feet is no catch until he grabs.
TEST_F(Mouse, OnlyHisHandsCatchTheMouse) {
    ASSERT_TRUE(Load("Level116"));
    Step(3.1);
    M().StopActs();
    PutMouse(0.1f);
    Step(0.5);
    EXPECT_FALSE(W().Decided());
    PutMouse(1.0f);
    Shout();
    ASSERT_TRUE(W().Decided());
    EXPECT_TRUE(P().pickUpOk);
    Step(3.1);
    EXPECT_EQ(game::World::outcome.type, game::EndType::win);
}

// Holding the food puts the level in "other"; the mouse still starts 3 s in and may come for the food,
// or the level would sit there for good.
TEST_F(Mouse, FoodTakenBeforeTheMouseStartsStillBringsTheMouse) {
    ASSERT_TRUE(Load("Level115"));
    loudness = 3;
    Step(1.5);
    Shout(0.2);
    ASSERT_TRUE(P().pickUpOk);
    EXPECT_EQ(W().GState(), game::GameState::other);
    EXPECT_LT(Now(), game::Mouse113::kStartAfter);
    Step(game::Mouse113::kStartAfter + 0.1 - Now());
    EXPECT_TRUE(M().Acting());
    EXPECT_EQ(M().tension, game::Player115::kHeldTension);
}

// Level 116, holding the food: the mouse hides 20 s after it is taken, which decides the loss, shown 10 s
// later with its own line.
TEST_F(Mouse, Level116TheMouseGivesUpOnHeldFood) {
    ASSERT_TRUE(Load("Level116"));
    testing_support::LogCapture log;
    loudness = 3;
    Step(2);
    Shout(0.2);
    ASSERT_TRUE(P().pickUpOk);
    const double taken = Now();
    EXPECT_EQ(M().tension, game::Mouse113::kAlwaysShy);
    Step(taken + 19.8 - Now());
    EXPECT_FALSE(W().Decided());
    Step(0.4);
    EXPECT_TRUE(log.Has("hide mouse"));
    EXPECT_TRUE(W().Decided());
    Step(taken + 29.8 - Now());
    EXPECT_FALSE(game::World::outcome.ended);
    Step(0.4);
    ASSERT_TRUE(game::World::outcome.ended);
    EXPECT_EQ(game::World::outcome.type, game::EndType::lose);
    EXPECT_EQ(game::Globe::strInfo, "对不起，不上当了~");
}

// Level 116's food: off while the hero has never walked, back on for the mouse after 30 s while it is right
// of x 1; one walk turns it on at once.
TEST_F(Mouse, Level116TheFoodIsOffTillHeWalksOrHalfAMinutePasses) {
    ASSERT_TRUE(Load("Level116"));
    auto* box = Find("world/food")->GetComponent<engine::BoxCollider>();
    Step(3.1);
    M().StopActs();
    PutMouse(5);  // right of x 1, far from the food
    Step(29.8 - Now());
    EXPECT_FALSE(box->Enabled());
    EXPECT_EQ(M().playerStop_dis, game::Player116::kStillNear);
    Step(0.4);
    EXPECT_TRUE(box->Enabled());

    Fresh();
    ASSERT_TRUE(Load("Level116"));
    box = Find("world/food")->GetComponent<engine::BoxCollider>();
    loudness = 3;
    Step(1);
    loudness = 0;
    Frames(2);
    EXPECT_TRUE(box->Enabled());
    EXPECT_EQ(M().playerStop_dis, game::Player116::kWalkedNear);
}

}  // namespace
