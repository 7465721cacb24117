// The boxing kangaroo, levels 133 to 136, on their shipped scenes with a test voice: the rules a scripted
// play can't reach, or can't be sure to.
#include <gtest/gtest.h>

#include <string>

#include "game/core/Globe.h"
#include "game/core/Rms.h"
#include "game/core/Tool.h"
#include "game/levels/Level133.h"
#include "game/levels/Level135.h"
#include "game/levels/Level136.h"
#include "support/GameFixture.h"

namespace {

using engine::Node;

class Boxing : public game_test::GameTest {
protected:
    // The level with its intro seen, its voice routine listening.
    void Play(int level) {
        // An end screen still on its way from the last case would land in this one.
        for (int i = 0; i < 120 && game::Tool::LoadSceneLocked(); ++i) Frames(1);
        game::Rms::Record("flash_" + std::to_string(level), 1);
        ASSERT_TRUE(Load("Level" + std::to_string(level)));
        kangaroo = Find("world/kangaroo");
        Step(0.6);
    }
    game::Player133& Boxer() { return *Find("world/player")->GetComponent<game::Player133>(); }
    Node* HeroNode() { return Find("world/player"); }
    // Kept from the start: a landed punch renames it, so that it counts for no more contacts.
    Node* Kangaroo() { return kangaroo.Get(); }
    // How far the kangaroo stands in front of him.
    float Gap() { return Kangaroo()->Position().x - HeroNode()->Position().x; }
    void HeroAt(float gap) {
        HeroNode()->SetPosition(engine::Vec2{Kangaroo()->Position().x - gap, HeroNode()->Position().y});
    }
    // A shout from where he stands, until the level is decided or a second has passed.
    void Punch() {
        loudness = 12;
        for (int i = 0; i < 60 && !W().Decided(); ++i) Frames(1);
        loudness = 0;
    }
    // Steps until the level is decided, at most `seconds`; whether it is.
    bool UntilDecided(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !W().Decided(); ++i) Frames(1);
        return W().Decided();
    }
    // Steps until an end screen shows, at most `seconds`: its name, or "" if none did.
    std::string EndScreen(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (Active() == "Win" || Active() == "Lost") return Active();
            Frames(1);
        }
        return "";
    }

    engine::NodeRef kangaroo;
};

// A landed punch is a win that stands: a hero who then comes within the too-close distance (a slide, a
// push) is not hopped at. Without the punch the same closeness loses.
TEST_F(Boxing, ALandedPunchStandsWhenHeComesTooCloseAfterIt) {
    const struct {
        bool punch;
        const char* screen;
    } cases[] = {{true, "Win"}, {false, "Lost"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.punch);
        Play(133);
        if (c.punch) {
            HeroAt(1.6f);
            Punch();
            ASSERT_TRUE(W().Decided()) << "the punch did not land";
        }
        HeroAt(game::Player133::kTooClose - 0.3f);
        EXPECT_EQ(EndScreen(6), c.screen);
    }
}

// A punch that reaches nothing loses, and the retry button then reads "继续" in place of "打".
TEST_F(Boxing, APunchAtThinAirLosesAndTheRetryReadsGoOn) {
    Play(133);
    EXPECT_EQ(game::Globe::endBtStr, "打");
    HeroAt(3);
    Punch();
    ASSERT_TRUE(UntilDecided(1));
    EXPECT_EQ(game::Globe::strInfo, game::Player133::kMissed);
    EXPECT_EQ(game::Globe::endBtStr, "继续");
    EXPECT_GT(Gap(), 2.9f) << "a shout jumped or walked him";
}

// In 16-7 the kangaroo's attack lands a unit in front of him, within the too-close distance; the dodge
// carries him clear, so when the next punch may be thrown the rule, armed again, does not take him, and
// the bout goes on.
TEST_F(Boxing, TheDodgeCarriesHimClearOfTheTooCloseRule) {
    Play(135);
    auto& hero = *HeroNode()->GetComponent<game::Player135>();
    HeroAt(1.7f);
    Punch();
    ASSERT_FALSE(hero.CanBox()) << "the punch did not land";
    // Silence until it has hopped in: then the voice counts again.
    for (int i = 0; i < 6 * 60 && W().GState() != game::GameState::playing; ++i) Frames(1);
    ASSERT_EQ(W().GState(), game::GameState::playing) << "it never attacked";
    EXPECT_LT(Gap(), game::Player133::kTooClose) << "it landed out of the rule's reach: nothing to show";
    Say(3, 0.2);
    loudness = 0;
    for (int i = 0; i < 3 * 60 && !hero.CanBox(); ++i) Frames(1);
    ASSERT_TRUE(hero.CanBox()) << "the next punch never came";
    EXPECT_GT(Gap(), game::Player133::kTooClose + 1);
    EXPECT_FALSE(UntilDecided(2)) << game::Globe::strInfo;
    EXPECT_EQ(hero.BoxingA(), 1);
}

// 16-8: the scream's win stands when the big kangaroo comes into view meanwhile; before it, the big one in
// view loses, scream or not.
TEST_F(Boxing, TheScreamsWinStandsWhenTheBigKangarooComesIntoView) {
    const struct {
        bool scream;
        const char* screen;
    } cases[] = {{true, "Win"}, {false, "Lost"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scream);
        Play(136);
        if (c.scream) {
            Say(45, 0.2);
            loudness = 0;
            ASSERT_TRUE(W().Decided());
            EXPECT_FALSE(Shown("world/player/body"));
        }
        Node* big = Find("world/kangaroo_big");
        big->SetPosition(engine::Vec2{HeroNode()->Position().x + 2, big->Position().y});
        EXPECT_EQ(EndScreen(8), c.screen);
    }
}

// 16-8: a shout below a scream does nothing, and after one step even a scream does not take his body.
TEST_F(Boxing, OnlyAScreamBeforeAnyWalkingStartlesTheKangaroo) {
    Play(136);
    auto& hero = *HeroNode()->GetComponent<game::Player136>();
    Say(20, 0.5);
    EXPECT_FALSE(W().Decided());
    EXPECT_TRUE(Shown("world/player/body"));
    // One step, with the big kangaroo kept out of the picture.
    hero.StopRoutine("InScreenLost");
    Say(3, 0.1);
    Say(0, 0.5);
    ASSERT_TRUE(hero.Walked());
    Say(45, 0.5);
    EXPECT_FALSE(W().Decided());
    EXPECT_TRUE(Shown("world/player/body"));
}

}  // namespace
