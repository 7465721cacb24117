#include <gtest/gtest.h>

#include "engine/core/Contact.h"
#include "engine/ui/Text.h"
#include "support/GameFixture.h"

namespace {

// The hen and her coop, over the shipped Level5 scene.
class Level5 : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(Load("Level5"));
    }
    void Touch(engine::Node* n) { Hero().OnContactEnter(engine::Contact{n}); }
    void Enter(engine::Node* n) { Hero().OnTriggerEnter(engine::Contact{n}); }
};

TEST_F(Level5, TheHenBouncesAndCrowsOnlyAtTheFirstBump) {
    engine::NodeRef hen = Find("hen");
    loudness = 3;
    for (int i = 0; i < 200 && Plays("sound/crow") == 0; ++i) Step(1.0 / 60);
    ASSERT_EQ(Plays("sound/crow"), 1) << "walking into the hen makes her crow";
    Step(0.2);
    EXPECT_NEAR(hen->LocalScale().y, 1.2f, 0.03f);
    Step(2.1);
    EXPECT_NEAR(hen->LocalScale().y, 1.0f, 0.05f);
    // He goes on pushing her: she is not bumped, nor does she crow, again.
    Step(1.5);
    EXPECT_EQ(Plays("sound/crow"), 1);
    EXPECT_EQ(hen->name, "hen_");
}

// Touching the coop ends the voice's say at once: a shout does not jump him back out, and a coop on
// the move stops where it is while he slips in.
TEST_F(Level5, TheCoopTakesHimInEvenUnderALoudVoiceAndStopsMoving) {
    engine::Node* coop = Find("coop");
    engine::Node* cart = Find("coop_cart");
    Step(0.9);  // the coop is on its way
    const float cartX = cart->Position().x;
    const float coopLeft = coop->Position().x + 0.4f - 0.85f;
    Hero().node()->SetPosition(engine::Vec2{coopLeft - 0.36f, -3.17f});  // his side just into the coop
    loudness = 12;
    float top = -10;
    for (int i = 0; i < 57; ++i) {
        Step(1.0 / 60);
        top = std::max(top, Hero().node()->Position().y);
    }
    EXPECT_EQ(W().GState(), game::GameState::end);
    EXPECT_LT(top, -3.0f) << "he jumped";
    EXPECT_NEAR(cart->Position().x, cartX, 0.05f);
    EXPECT_NEAR(Hero().node()->Position().x, coop->Position().x, 0.05f);
    Step(0.2);
    EXPECT_EQ(game::Globe::strInfo, "把母鸡推回家，好人有好报～");
    Step(1.0);
    EXPECT_EQ(eng->Scenes().ActiveName(), "Win");
}

// "henDie" freezes him and loses two seconds later with its line. Whichever of it and the coop comes
// first decides: the later one does not turn the outcome round.
TEST_F(Level5, HenDieAndTheCoopRaceForTheOutcome) {
    struct Case {
        const char* first;
        const char* second;
        const char* scene;
    };
    for (const Case& c :
         {Case{"henDie", "", "Lost"}, Case{"henDie", "coop", "Lost"}, Case{"coop", "henDie", "Win"}}) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        TearDown();
        SetUp();
        engine::Node* henDie = Find("henDie");
        engine::Node* coop = Find("coop");
        auto act = [&](std::string_view what) {
            if (what == "henDie") Enter(henDie);
            if (what == "coop") Touch(coop);
        };
        act(c.first);
        EXPECT_EQ(W().GState(), game::GameState::end);
        Step(0.1);
        act(c.second);
        Step(1.8);
        EXPECT_EQ(game::Globe::die_no, 0) << "nothing is lost before two seconds";
        Step(1.3);
        EXPECT_EQ(eng->Scenes().ActiveName(), c.scene);
        if (std::string(c.scene) == "Lost") {
            EXPECT_EQ(game::Globe::die_no, 1);
            // The lose screen shows the line (and empties it).
            EXPECT_EQ(Find("Canvas/str")->GetComponent<engine::Text>()->text,
                      "敢从母鸡头上跳？被啄了！我天真！");
        }
    }
}

// The hen family's retry caption: level 5 and level 8 (which keeps level 5's start-up) set it; level 6
// has its own start-up and leaves it alone.
TEST_F(Level5, TheRetryCaptionIsTheFamilysOwn) {
    struct Case {
        const char* scene;
        const char* caption;
    };
    // Level 6 sets none, so the lose screen keeps its own caption, whatever an earlier level set.
    for (const Case& c : {Case{"Level5", "我要跳"}, Case{"Level6", ""}, Case{"Level8", "我要跳"}}) {
        SCOPED_TRACE(c.scene);
        game::Globe::endBtStr = "打";
        ASSERT_TRUE(Load(c.scene));
        Step(0.1);
        EXPECT_EQ(game::Globe::endBtStr, c.caption);
    }
}

}  // namespace
