// The pig race, levels 101 to 104, on their shipped scenes with a test voice: the rules a scripted play of
// one attempt can't reach.
#include <gtest/gtest.h>

#include "engine/core/Contact.h"
#include "engine/io/SceneLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Globe.h"
#include "game/core/Rms.h"
#include "game/levels/Level101.h"
#include "game/levels/Level102.h"
#include "game/levels/Level104.h"
#include "support/GameFixture.h"

namespace {

using engine::Node;

class PigRace : public game_test::GameTest {
protected:
    game::Player101& Racer() { return *Find("world/player")->GetComponent<game::Player101>(); }
    // Steps until the level is decided, at most `seconds`; whether it was.
    bool UntilDecided(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !W().Decided(); ++i) Frames(1);
        return W().Decided();
    }
    // The level as a player sees it the second time: the intro already seen.
    void LoadSeen(int level) {
        game::Rms::Record("flash" + std::to_string(level), 1);
        ASSERT_TRUE(Load("Level" + std::to_string(level)));
    }
    void PutHeroAt(float x) {
        Node* h = Find("world/player");
        h->SetPosition(engine::Vec2{x, h->Position().y});
    }
};

// However many bubbles the intro has, the hat waits for the last one to go before it flies; the race
// starts once the gun has landed.
TEST_F(PigRace, TheIntroWaitsForItsLastBubble) {
    ASSERT_TRUE(Load("Level101"));
    Node* saids = Find("world/saids");
    Build(R"({"prefab": "objs/bubble", "position": [-2, -1.4]})", saids);
    ASSERT_EQ(saids->ChildCount(), 3);
    Node* hat = Find("world/player/hat");
    const engine::Vec3 lying = hat->LocalPosition();
    Step(5.9);
    EXPECT_TRUE(saids->Child(2)->ActiveSelf()) << "the third bubble is up";
    EXPECT_EQ(hat->LocalPosition().x, lying.x) << "the hat flew over the last bubble";
    Step(1);
    EXPECT_FALSE(saids->Child(2)->ActiveSelf());
    EXPECT_EQ(hat->LocalPosition().x, lying.x) << "a moment after the last bubble";
    Step(0.7);
    EXPECT_NE(hat->LocalPosition().x, lying.x);
    EXPECT_EQ(W().GState(), game::GameState::flash);
    Step(3.6);
    EXPECT_EQ(W().GState(), game::GameState::playing);
    EXPECT_TRUE(Shown("world/go"));
    EXPECT_TRUE(Shown("world/player/body/ride/gun"));
}

// Level 102's intro lifts the pig to where a later try, without the intro, starts with it.
TEST_F(PigRace, TheLiftingIntroEndsWhereALaterTryStarts) {
    ASSERT_TRUE(Load("Level102"));
    Step(4);
    ASSERT_EQ(W().GState(), game::GameState::playing);
    EXPECT_TRUE(Shown("world/player/body/lift"));
    EXPECT_NEAR(Find("world/player/pig")->LocalPosition().x, 0, 1e-4f);
    EXPECT_NEAR(Find("world/player/pig")->LocalPosition().y, game::Player102::kLiftedAt.y, 1e-4f);
}

// An intro seen before is skipped: the race is on at once, the hero already set up on his carrier.
TEST_F(PigRace, ASeenIntroStartsTheRaceSetUp) {
    const struct {
        int level;
        const char* pose;  // shown on his body, "" for none of the race's
        float pigX, pigY;
    } cases[] = {
        {101, "ride", 0, -0.32f}, {102, "lift", 0, 0.86f}, {103, "stand", 0, -0.32f}, {104, "", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        LoadSeen(c.level);
        const float manX = Find("world/man")->Position().x;
        Frames(2);
        EXPECT_EQ(W().GState(), game::GameState::playing);
        EXPECT_TRUE(Shown("world/go"));
        if (*c.pose) {
            EXPECT_TRUE(Shown(std::string("world/player/body/") + c.pose));
        }
        if (c.level != 104) {
            EXPECT_NEAR(Find("world/player/pig")->LocalPosition().x, c.pigX, 1e-4f);
            EXPECT_NEAR(Find("world/player/pig")->LocalPosition().y, c.pigY, 1e-4f);
        }
        Step(1);
        EXPECT_GT(Find("world/man")->Position().x, manX) << "the man is off";
    }
}

// Level 103 hides every face and the standing body, and the hidden hero still crashes into a stone.
TEST_F(PigRace, TheInvisibleRiderStillHitsTheStones) {
    LoadSeen(103);
    Frames(2);
    for (const auto& face : Find("world/player/head")->Children())
        EXPECT_FALSE(face->GetComponent<engine::SpriteRenderer>()->Enabled()) << face->name;
    EXPECT_FALSE(Find("world/player/body/stand")->GetComponent<engine::SpriteRenderer>()->Enabled());
    EXPECT_TRUE(Find("world/player/pig")->GetComponent<engine::SpriteRenderer>()->Enabled());
    EXPECT_EQ(game::Globe::strInfo, "对不起，我没养好猪！");
    loudness = 3;
    ASSERT_TRUE(UntilDecided(5));
    EXPECT_EQ(game::World::outcome.ended, false) << "the crash shows a second later";
    Step(1.1);
    EXPECT_EQ(game::World::outcome.type, game::EndType::lose);
}

// A stone counts once, and a crash stands: passing the railing while tumbling wins nothing.
TEST_F(PigRace, ACrashCountsOnceAndStands) {
    LoadSeen(101);
    Frames(2);
    Node* stone = Find("world/grounds/stone");
    Racer().OnTriggerEnter(engine::Contact{stone});
    EXPECT_EQ(stone->name, "stone_");
    EXPECT_TRUE(W().Decided());
    EXPECT_EQ(Plays("sound/pa"), 1);
    Racer().OnTriggerEnter(engine::Contact{Find("world/grounds/grass")});
    EXPECT_EQ(Plays("sound/pa"), 1) << "a second crash changes nothing";
    PutHeroAt(Racer().EndX() + 1);
    ASSERT_TRUE(StepUntil("Lost", 2));
    EXPECT_EQ(game::World::outcome.type, game::EndType::lose);
}

// Level 104: the railing is not yet the win. The man getting there later changes nothing; the question
// comes, and the first answer decides.
TEST_F(PigRace, AtTheRailingOnlyTheFirstAnswerDecides) {
    const struct {
        const char* first;
        const char* second;
        game::EndType outcome;
        const char* line;
    } cases[] = {{"man", "pig", game::EndType::lose, "猪也是这样想的~"},
                 {"pig", "man", game::EndType::win, "嘿嘿，我又蒙对了~"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        LoadSeen(104);
        Racer().sprite_time = 2;  // the man gets to the railing just after the hero
        Frames(2);
        PutHeroAt(Racer().EndX() + 0.5f);
        Step(0.2);
        EXPECT_EQ(W().GState(), game::GameState::end);
        EXPECT_FALSE(game::World::outcome.ended);
        Step(7.2);  // the man has arrived; the knife man has asked
        EXPECT_FALSE(game::World::outcome.ended) << "the man's arrival decided nothing";
        EXPECT_TRUE(Shown("world/knifeMan"));
        ASSERT_TRUE(Shown("Canvas/bts"));
        auto& p = *Find("world/player")->GetComponent<game::Player104>();
        Click("Canvas/bts/" + std::string(c.first));
        p.Button(Find("Canvas/bts/" + std::string(c.second)));  // hidden now, but called all the same
        EXPECT_FALSE(Shown("Canvas/bts"));
        ASSERT_TRUE(StepUntil(c.outcome == game::EndType::win ? "Win" : "Lost", 6));
        Frames(1);
        EXPECT_EQ(game::World::outcome.type, c.outcome);
        EXPECT_EQ(TextAt("Canvas/str"), c.line);
    }
}

// The man's run must take time: a scene without is refused as it loads, naming the field.
TEST_F(PigRace, AMansRunOfNoTimeIsRefused) {
    ASSERT_TRUE(Load("Level101"));
    engine::SceneLoader loader(eng->Types(), eng->Res());
    for (float t : {0.0f, -5.0f}) {
        std::string err;
        const auto node = nlohmann::json::parse(
            R"({"name": "racer", "components": [{"type": "Player101", "sprite_time": )" + std::to_string(t) +
            "}]}");
        EXPECT_EQ(loader.InstantiateJson(S(), node, nullptr, err), nullptr);
        EXPECT_NE(err.find("Player101.sprite_time: must be 1.0 or more"), std::string::npos) << err;
    }
}

}  // namespace
