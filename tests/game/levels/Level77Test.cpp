// The catching and kicking family (levels 77 to 80) on its shipped scenes: the one-time intro and the
// series of level 79.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/WorldText.h"
#include "game/core/Rms.h"
#include "support/GameFixture.h"

namespace {

class Buns : public game_test::GameTest {
protected:
    // Thrown copies of the templates are active nodes of the same names under "world".
    int InFlight(const std::string& name) {
        int n = 0;
        engine::Node* world = Find("world");
        if (!world) return -1;  // the level is over
        for (const auto& ch : world->Children()) n += ch->name == name && ch->ActiveSelf();
        return n;
    }
    bool Listening() {
        return W().GState() == game::GameState::playing && Hero().RoutineRunning("MinMaxVolDo");
    }
};

// The intro runs on the first of the family's levels played, hides the hero, and gives him back his voice
// when it ends: the bun thrown two seconds later can be caught like any other. The next level skips it.
TEST_F(Buns, TheIntroRunsOnceAndTheFirstPlayCanBeWon) {
    ASSERT_TRUE(Load("Level78"));
    Step(0.1);
    EXPECT_EQ(W().GState(), game::GameState::flash);
    EXPECT_EQ(game::Rms::GetRecord("flash_77", -1), 1);
    Step(1.5);
    EXPECT_FALSE(Find("world/player")->ActiveSelf()) << "the frames show him";
    Step(1.95);  // 3.55 s: the intro is over
    EXPECT_TRUE(Find("world/player")->ActiveSelf());
    EXPECT_TRUE(Listening());
    Step(1.9);
    EXPECT_EQ(InFlight("bun1"), 0);
    Step(0.15);  // 5.6 s: two seconds after the intro
    EXPECT_EQ(InFlight("bun1"), 1);
    Step(0.2);  // a shout as it flies in
    loudness = 20;
    Step(0.2);
    loudness = 0;
    Step(3);
    EXPECT_EQ(Active(), "Win") << "the first play is won like any other";

    // A later level of the family: no intro, the voice listens from the start.
    ASSERT_TRUE(Load("Level77"));
    Step(0.6);
    EXPECT_TRUE(Find("world/player")->ActiveSelf());
    EXPECT_TRUE(Listening());
    EXPECT_FALSE(Find("world/flash/0")->ActiveSelf());
}

// Each counted throw takes one off the number shown; the rose (the third kind) leaves it alone.
TEST_F(Buns, TheUncountedKindLeavesTheNumberShownAlone) {
    game::Rms::Record("flash_77", 1);
    engine::Random::Seed(1);  // golden, golden, white, the rose, golden
    ASSERT_TRUE(Load("Level79"));
    auto shown = [&] { return Find("world/nob")->GetComponent<engine::WorldText>()->text; };
    Step(0.1);
    EXPECT_EQ(shown(), "4");
    const struct {
        double at;
        float loudness;
        const char* thrown;
        const char* left;
    } kThrows[] = {{2, 20, "bun1", "3"}, {4, 20, "bun1", "2"}, {6, 3, "bun0", "1"}, {8, 0, "rose", "1"}};
    for (const auto& t : kThrows) {
        SCOPED_TRACE(t.thrown);
        Step(t.at + 0.1 - Now());
        ASSERT_EQ(InFlight(t.thrown), 1);
        ASSERT_EQ(shown(), t.left);
        Step(0.2);  // the pose as it flies in
        loudness = t.loudness;
        Step(0.2);
        loudness = 0;
    }
    Step(0.5);
    EXPECT_EQ(W().GState(), game::GameState::playing) << "letting the rose drop is right";
}

}  // namespace
