// Spitting, levels 117 to 120, on their shipped scenes with a test voice: the rules a scripted play can't
// reach (the time limit after a long talk, whom a gob counts for, the taunts' pace at any frame rate).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Contact.h"
#include "engine/render/WorldText.h"
#include "game/levels/Level117.h"
#include "game/levels/Level118.h"
#include "game/levels/Level119.h"
#include "game/levels/Level120.h"
#include "support/GameFixture.h"

namespace {

using engine::Node;

class Spitting : public game_test::GameTest {
protected:
    // Steps until the level is decided, at most `seconds`; the time it was decided, or -1.
    double UntilDecided(double seconds, double dt = 1.0 / 60) {
        for (int i = 0; i < static_cast<int>(seconds / dt); ++i) {
            if (W().Decided()) return Now();
            eng->Frame(dt);
        }
        return W().Decided() ? Now() : -1;
    }
    // A gob of the level's own, spat by `by`, as it meets the collider on `other` (of the body on `body`).
    Node* GobMeets(Node* by, Node* other, Node* body = nullptr, const char* name = "slaver") {
        Node* t = Find("world/slaver_template");
        Node* g = S().Instantiate(*t, t->Parent());
        g->name = name;
        g->SetActive(true);
        auto* gob = g->GetComponent<game::Slaver117>();
        gob->spitter = by;
        gob->OnContactEnter(engine::Contact{other, body ? body : other});
        return g;
    }
    bool Splashed(Node* gob) { return gob->Find("flower")->ActiveSelf(); }
};

// On a first start the man's patience runs from the end of the talk, however long it is: eight bubbles
// are sixteen seconds of it, and he still gives the hero his eight seconds after them.
TEST_F(Spitting, TheTimeToSpitRunsFromTheEndOfTheLongestTalk) {
    ASSERT_TRUE(Load("Level117"));
    Node* saids = Find("world/saids");
    for (int i = saids->ChildCount(); i < 8; ++i)
        Build(R"({"prefab": "objs/bubble", "name": ")" + std::to_string(i) + R"(", "position": [0, -1]})",
              saids);
    ASSERT_EQ(saids->ChildCount(), 8);
    Step(15.9);
    EXPECT_EQ(W().GState(), game::GameState::flash) << "still talking";
    EXPECT_FALSE(W().Decided());
    Step(0.2);
    ASSERT_EQ(W().GState(), game::GameState::playing);
    const double lost = UntilDecided(9);
    EXPECT_NEAR(lost, 16 + game::Player117::kFirstLimit, 0.1);
    EXPECT_EQ(game::Globe::strInfo, "光站着不吐，我猪头！");
}

// A shout dribbles at his own feet: harmless, and it counts as spitting, so the man waits for more.
TEST_F(Spitting, ADribbleAtHisFeetSplashesAndStopsTheClock) {
    ASSERT_TRUE(Load("Level117"));
    Step(6.1);
    loudness = 12;
    Step(0.3);
    loudness = 0;
    ASSERT_TRUE(Find("world/player")->GetComponent<game::Player117>()->Spat());
    EXPECT_LT(UntilDecided(20), 0) << "neither a miss nor the time limit";
}

// In the duel a gob counts for the side that spat it: it never meets its own spitter (it leaves from
// inside him), a hit on the other side counts there, and the man's misses only splash where the hero's
// miss loses.
TEST_F(Spitting, InTheDuelAGobCountsForWhoeverSpatIt) {
    struct Case {
        const char* about;
        bool byMan;
        const char* touches;  // a node path, or "player" for the hero's collider
        int heroHits, manHits;
        bool lands, lost;  // it splashes where it fell; the level is lost
    };
    const Case cases[] = {
        {"the man's gob on the ground behind the hero", true, "world/grounds/ground", 0, 0, true, false},
        {"the man's gob where it leaves him", true, "world/man/spitting", 0, 0, false, false},
        {"the man's gob on the hero", true, "player", 1, 0, false, false},
        {"the hero's gob where it leaves him", false, "player", 0, 0, false, false},
        {"the hero's gob on the man", false, "world/man/spitting", 0, 1, false, false},
        {"the hero's gob on the man standing", false, "world/man/stand/stand1", 0, 1, false, false},
        {"the hero's gob on the ground past his feet", false, "world/grounds/ground1", 0, 0, true, false},
        {"the hero's gob on the ground behind him", false, "world/grounds/ground", 0, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.about);
        Open("Level119");
        auto& hero = *Find("world/player")->GetComponent<game::Player119>();
        Node* heroNode = Find("world/player");
        const bool onHero = std::string(c.touches) == "player";
        Node* other = onHero ? Find("world/player/head") : Find(c.touches);
        ASSERT_NE(other, nullptr);
        Node* gob = GobMeets(c.byMan ? Find("world/man") : heroNode, other, onHero ? heroNode : other);
        EXPECT_EQ(hero.player_slaver_no, c.heroHits);
        EXPECT_EQ(hero.man_slaver_no, c.manHits);
        EXPECT_EQ(Splashed(gob), c.lands);
        EXPECT_EQ(UntilDecided(1.5) > 0, c.lost);
    }
}

// The duel's last hit decides it for the side that took it.
TEST_F(Spitting, TheTenthHitOnEitherSideEndsTheDuel) {
    for (bool onMan : {true, false}) {
        SCOPED_TRACE(onMan ? "the man's tenth" : "the hero's tenth");
        Open("Level119");
        auto& hero = *Find("world/player")->GetComponent<game::Player119>();
        Node* heroNode = Find("world/player");
        for (int i = 0; i < hero.slaver_no; ++i) {
            EXPECT_FALSE(W().Decided()) << i << " hits";
            if (onMan)
                GobMeets(heroNode, Find("world/man/stand/stand1"));
            else
                GobMeets(Find("world/man"), Find("world/player/head"), heroNode);
        }
        auto* counter = Find(onMan ? "world/no1" : "world/no0")->GetComponent<engine::WorldText>();
        EXPECT_EQ(counter->text, "0");
        ASSERT_GT(UntilDecided(5), 0);
        EXPECT_TRUE(StepUntil(onMan ? "Win" : "Lost", 5));
    }
}

// A parried gob has spent itself on his guard: on the ground it only splashes, and should it touch him it
// does not knock him over.
TEST_F(Spitting, AParriedGobNeitherMissesNorKnocksHimOver) {
    Open("Level118");
    Node* hero = Find("world/player");
    Node* ground = GobMeets(hero, Find("world/grounds/ground"), nullptr, game::Slaver117::kParried);
    Node* stand = GobMeets(hero, Find("world/man/stand"), nullptr, game::Slaver117::kParried);
    EXPECT_TRUE(Splashed(ground));
    EXPECT_TRUE(Splashed(stand));
    EXPECT_EQ(Find("world/man/stand")->name, "stand");
    EXPECT_LT(UntilDecided(3), 0);
}

// The man's ten taunts take 27 seconds of game time whatever the frame rate, so he walks off on time.
TEST_F(Spitting, TheTauntsKeepTheirPaceAtAnyFrameRate) {
    for (double rate : {30.0, 60.0, 144.0}) {
        SCOPED_TRACE(rate);
        TearDown();
        SetUp();
        ASSERT_TRUE(Load("Level120"));
        const double step = 1 / rate;
        const double decided = UntilDecided(40, step);
        EXPECT_NEAR(decided, (game::Player120::kTaunts - 1) * game::Player120::kTauntEvery * 0.02, 2 * step);
    }
}

}  // namespace
