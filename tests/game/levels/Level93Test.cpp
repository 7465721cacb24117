// Creeping up on the girl, levels 93 to 96, on their shipped scenes with a test voice: the rules a scripted
// play can't reach, or can't be sure to.
#include <gtest/gtest.h>

#include "engine/core/Contact.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Rms.h"
#include "game/core/Tool.h"
#include "game/levels/Level93.h"
#include "game/levels/Level94.h"
#include "game/levels/Level95.h"
#include "game/levels/Level96.h"
#include "support/GameFixture.h"

namespace {

using engine::Node;

class Creep : public game_test::GameTest {
protected:
    // The level after its intro has been seen, so that the girl's watching starts at once; with `watchOff`
    // she never turns by herself (the test turns her).
    void Play(const std::string& level, bool watchOff = true) {
        // An end screen still on its way from the last case would land in this one.
        for (int i = 0; i < 120 && game::Tool::LoadSceneLocked(); ++i) Frames(1);
        ASSERT_TRUE(Load(level));
        game::Rms::Record(game::Player93::kIntroKey, 1);
        ASSERT_TRUE(Load(level));
        Hero().test = watchOff;
        Frames(1);
    }
    game::Player93& Creeper() { return *Find("world/player")->GetComponent<game::Player93>(); }
    Node* Girl() { return Find("world/girl"); }
    void Turn(const char* pose) { game::Tool::ChooseName(Girl(), pose, -1, ""); }
    float HeroX() { return Find("world/player")->Position().x; }
    void HeroTo(float x) {
        Node* h = Find("world/player");
        h->SetPosition(engine::Vec2{x, h->Position().y});
    }
    // One soft sound: one creep.
    void OneCreep() {
        loudness = 3;
        const float x = HeroX();
        for (int i = 0; i < 30 && HeroX() == x; ++i) Frames(1);
        loudness = 0;
    }
    // Steps until the level is decided, at most `seconds`; whether it is.
    bool UntilDecided(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !W().Decided(); ++i) Frames(1);
        return W().Decided();
    }
};

// A loud sound in 7-5 neither moves him nor gives him away; a soft one while she watches does.
TEST_F(Creep, ALoudSoundNeitherMovesNorBetraysHim) {
    Play("Level93");
    Turn("watch");
    const float x = HeroX();
    loudness = 12;
    Step(3);
    EXPECT_EQ(HeroX(), x);
    EXPECT_FALSE(W().Decided());
    loudness = 3;
    ASSERT_TRUE(UntilDecided(0.5));
    EXPECT_EQ(game::Globe::strInfo, game::Player93::kCaught);
}

// A creep lasts 0.2 s: turning while it is still under way catches him, turning just after it does not.
TEST_F(Creep, ACreepStillUnderWayWhenSheTurnsIsCaught) {
    const struct {
        double turnAfter;
        bool caught;
    } cases[] = {{0.1, true}, {0.3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turnAfter);
        Play("Level93");
        Step(0.6);
        OneCreep();
        Step(c.turnAfter);
        Turn("watch");
        EXPECT_EQ(UntilDecided(1), c.caught);
    }
}

// In 7-6 she stands off screen: when she watches from there the eye shows instead of her turning, and
// moving then is caught all the same.
TEST_F(Creep, OffScreenHerWatchingShowsAsTheEye) {
    Play("Level94", false);
    Node* eye = Find("Canvas/eye");
    for (int i = 0; i < 60 * 60 && !eye->ActiveSelf(); ++i) Frames(1);
    ASSERT_TRUE(eye->ActiveSelf()) << "she never watched in a minute";
    EXPECT_TRUE(Shown("world/girl/stand"));
    EXPECT_FALSE(Shown("world/girl/watch"));
    loudness = 3;
    ASSERT_TRUE(UntilDecided(0.5));
    EXPECT_EQ(game::Globe::strInfo, game::Player93::kCaught);
}

// The heart beats once a quarter second per unit between them, and never faster than a beat lasts: right
// next to her, or past her, it would otherwise start a beat every frame.
TEST_F(Creep, TheHeartBeatsFasterTheNearerHeIsButNeverEveryFrame) {
    const struct {
        float gap;
        int least, most;  // beats in 2 s
    } cases[] = {{4, 1, 3}, {0, 8, 11}, {-2, 8, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        Play("Level93");
        Creeper().StopRoutine("Win_Lost");  // no distance rule: she may stand anywhere
        Girl()->SetPosition(engine::Vec2{HeroX() + c.gap, Girl()->Position().y});
        Step(1.5);  // the wait begun at the old gap
        const auto* heart = Find("world/player/heart")->GetComponent<engine::SpriteRenderer>();
        int beats = 0;
        bool low = false;
        for (int i = 0; i < 120; ++i) {
            Frames(1);
            const bool nowLow = heart->color.a < 0.5f;
            beats += nowLow && !low;
            low = nowLow;
        }
        EXPECT_GE(beats, c.least);
        EXPECT_LE(beats, c.most);
    }
}

// The watch is a draw from 1 to rang_max - 1: a range that could draw nothing is refused as the scene
// loads, naming the field.
TEST_F(Creep, AWatchRangeThatCanDrawNothingIsRefused) {
    Open("Level93");
    for (int rang : {1, 0, -3})
        EXPECT_NE(FieldRefusal("Player93", "rang_max", rang).find("Player93.rang_max: must be 2 or more"),
                  std::string::npos)
            << rang;
    EXPECT_EQ(FieldRefusal("Player93", "rang_max", 2), "");
}

// Reaching her wins with the naive line. The first time of the four levels they talk; later on his heart
// flutters and he says a bubble over his head instead, unless the scene always wants the talk.
TEST_F(Creep, TheWinTalkPlaysOnceUnlessTheSceneAlwaysWantsIt) {
    const struct {
        bool talkedBefore, always, talks;
    } cases[] = {{false, false, true}, {true, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.talkedBefore << c.always);
        game::Rms::Record(game::Player93::kTalkKey, c.talkedBefore ? 1 : -1);
        Play("Level93");
        Creeper().showFlashSaid = c.always;
        HeroTo(Girl()->Position().x - 1.2f);
        Frames(2);
        ASSERT_TRUE(W().Decided());
        EXPECT_EQ(Shown("world/saids/said0"), c.talks);
        EXPECT_TRUE(Shown("world/girl/watch")) << "she turns round to him";
        Step(1.1);
        EXPECT_EQ(Shown("world/said"), !c.talks);
        if (!c.talks) {
            EXPECT_NEAR(Find("world/said")->Position().y, Find("world/player")->Position().y + 2.5f, 0.01f);
        }
        EXPECT_EQ(game::Rms::GetRecord(game::Player93::kTalkKey, -1), 1);
        ASSERT_TRUE(StepUntil("Win", 6));
        Frames(1);
        EXPECT_EQ(TextAt("Canvas/str"), game::Player93::kNaive);
    }
}

// 7-6 on: tipped 30 degrees or more either way he has fallen. The loss follows a second later, or, when she
// sees it, after she has smiled at him; no line of its own.
TEST_F(Creep, TippedPastThirtyDegreesHeFallsAndSheSmilesIfSheSeesIt) {
    Play("Level95");
    auto& hero = *Find("world/player")->GetComponent<game::Player94>();
    for (float a : {29.0f, 331.0f, -29.0f}) {
        Find("world/player")->SetRotation(a);
        EXPECT_FALSE(hero.isFall()) << a;
    }
    for (float a : {30.0f, 330.0f, -45.0f, 180.0f}) {
        Find("world/player")->SetRotation(a);
        EXPECT_TRUE(hero.isFall()) << a;
    }
    const struct {
        const char* level;
        bool seen;
        double lostAfter;
    } cases[] = {{"Level94", false, 1}, {"Level95", true, 3.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Play(c.level);
        ASSERT_EQ(game::Tool::IsOutScreen(Girl(), 0, 0), !c.seen);
        const int smiles = Plays("sound/girlSmile"), falls = Plays("sound/fallDown");
        Find("world/player")->SetRotation(-40);
        const double fell = Now();
        ASSERT_TRUE(UntilDecided(0.1));
        ASSERT_TRUE(StepUntil("Lost", c.lostAfter + 1.2));
        EXPECT_NEAR(Now() - fell, c.lostAfter + 1, 0.1) << "the lose screen a second after the loss";
        EXPECT_EQ(Plays("sound/girlSmile") - smiles, c.seen ? 1 : 0);
        EXPECT_EQ(Plays("sound/fallDown") - falls, 1);
        Frames(1);
        EXPECT_EQ(TextAt("Canvas/str"), "对不起，我天真！") << "the lose screen's own line";
    }
}

// 7-7: the hello stops her watching for good, and a look she had on goes; while they talk the voice does
// nothing, and after it he creeps on unseen. Lying in the grass he has no hello to say: the spot waits.
TEST_F(Creep, TheHelloEndsHerWatchingForGood) {
    Play("Level95", false);
    Node* hello = Find("world/tris/saids");
    Turn("watch");
    Find("world/player")->SetRotation(-40);  // fallen
    Hero().OnTriggerEnter(engine::Contact{hello});
    EXPECT_EQ(hello->name, "saids");
    Find("world/player")->SetRotation(0);

    Play("Level95", false);
    hello = Find("world/tris/saids");
    Turn("watch");
    Hero().OnTriggerEnter(engine::Contact{hello});
    EXPECT_EQ(hello->name, "saids_");
    EXPECT_EQ(W().GState(), game::GameState::said);
    EXPECT_FALSE(Creeper().Iswatch());
    EXPECT_FALSE(Creeper().RoutineRunning("GirlWatch"));
    loudness = 3;
    const float x = HeroX();
    Step(8);
    EXPECT_EQ(HeroX(), x) << "talking, not creeping";
    Step(1);
    EXPECT_EQ(W().GState(), game::GameState::playing);
    // She is left alone to watch for many a second: he is never caught.
    Step(3);
    EXPECT_GT(HeroX(), x + 1);
    EXPECT_FALSE(W().Decided());
}

// 7-8: once the closing scene has begun she is won. She ends up wherever her sign is; standing close to her
// then changes nothing, and the win keeps the level's own line.
TEST_F(Creep, InTheClosingSceneHowNearHeStandsNoLongerMatters) {
    Play("Level96");
    Node* closing = Find("world/saids1");
    closing->SetActive(true);
    Hero().OnTriggerEnter(engine::Contact{closing});
    ASSERT_TRUE(W().Decided());
    const auto& hero = *Find("world/player")->GetComponent<game::Player96>();
    EXPECT_FALSE(hero.RoutineRunning("Win_Lost"));
    for (int i = 0; i < 60 * 25 && Active() == "Level96"; ++i) {
        Frames(1);
        if (Girl()) Girl()->SetPosition(engine::Vec2{HeroX() + 0.5f, Girl()->Position().y});
    }
    ASSERT_TRUE(StepUntil("Win", 2));
    Frames(1);
    EXPECT_EQ(TextAt("Canvas/str"), "原来她一直在等我～");
}

// 7-8: the bird drops on him only while he can get away: not in the intro, nor later while it is over him.
TEST_F(Creep, TheBirdDropsNothingDuringTheIntro) {
    ASSERT_TRUE(Load("Level96"));
    Hero().test = true;
    Frames(1);
    ASSERT_EQ(W().GState(), game::GameState::said);
    Node* bird = Find("world/bird");
    const auto droppings = [&] {
        int n = 0;
        for (const auto& ch : Find("world")->Children()) n += ch->name == "dropping" && ch->ActiveSelf();
        return n;
    };
    auto overHim = [&] { bird->SetPosition(engine::Vec2{HeroX(), bird->Position().y}); };
    for (int i = 0; i < 60 * 7 && W().GState() == game::GameState::said; ++i) {
        overHim();
        Frames(1);
    }
    ASSERT_GT(Now(), 5.5) << "the bird's first five seconds are over before the intro";
    EXPECT_EQ(droppings(), 0);
    ASSERT_EQ(W().GState(), game::GameState::playing);
    overHim();
    Frames(2);
    EXPECT_EQ(droppings(), 1);
}

}  // namespace
