// Pushing by voice, levels 97 to 100, on their shipped scenes with a test voice: the counting of the
// pushes, and the rules a scripted play can't show.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/levels/Level97.h"
#include "support/GameFixture.h"

namespace {

using engine::Node;

class Push : public game_test::GameTest {
protected:
    game::Player97& Pusher() { return *Find("world/player")->GetComponent<game::Player97>(); }
    int SweatShown() {
        int n = 0;
        for (const auto& drop : Find("world/player/head/alarm/sweat")->Children()) n += drop->ActiveSelf();
        return n;
    }
    // Pushes until `pushes` have been made in a row; the sweat shown after each.
    std::vector<int> PushTimes(int pushes) {
        std::vector<int> sweat;
        loudness = 3;
        for (int i = 0; i < 60 * 20 && static_cast<int>(sweat.size()) < pushes; ++i) {
            const float before = Pusher().PoopCredit();
            Frames(1);
            if (Pusher().PoopCredit() > before) sweat.push_back(SweatShown());
        }
        loudness = 0;
        return sweat;
    }
};

// With the scene's poopTime of 7, the 15th push in a row drops the poop; after 14, one silence throws all
// of it away, sweat included.
TEST_F(Push, TheFifteenthPushInARowDropsThePoop) {
    Open("Level97");
    Pusher().StopRoutine("Mosquito");  // the counting alone
    ASSERT_EQ(Pusher().poopTime, 7);
    EXPECT_EQ(PushTimes(14).size(), 14u);
    EXPECT_EQ(Pusher().PoopCredit(), 7);
    EXPECT_EQ(SweatShown(), 1) << "the one drop, on the 14th push";
    Step(1.5);
    EXPECT_EQ(Pusher().PoopCredit(), 0);
    EXPECT_EQ(SweatShown(), 0);
    EXPECT_EQ(Find("shit"), nullptr);
    EXPECT_FALSE(W().Decided());

    EXPECT_EQ(PushTimes(15).size(), 15u);
    EXPECT_NE(Find("shit"), nullptr);
    EXPECT_TRUE(W().Decided());
    ASSERT_TRUE(StepUntil("Win", 4));
}

// Three sweat drops over the same credit show on the 5th, 10th and 15th pushes.
TEST_F(Push, SweatDropsAreSpreadOverTheCredit) {
    ASSERT_TRUE(Load("Level97"));
    Pusher().sweatNo = 3;
    Frames(1);
    Pusher().StopRoutine("Mosquito");
    const std::vector<int> sweat = PushTimes(15);
    ASSERT_EQ(sweat.size(), 15u);
    for (int push = 1; push <= 15; ++push) EXPECT_EQ(sweat[push - 1], push / 5) << "after push " << push;
}

// The sweat drops are spread over poopTime: a level needs one at least.
TEST_F(Push, ASceneWithoutSweatDropsIsRefused) {
    Open("Level97");
    for (int no : {0, -1})
        EXPECT_NE(FieldRefusal("Player98", "sweatNo", no).find("Player98.sweatNo: must be 1 or more"),
                  std::string::npos)
            << no;
    EXPECT_EQ(FieldRefusal("Player98", "sweatNo", 1), "");
}

// Seed 1 brings the mosquito at 19 s. Pushing from 11.5 s the poop drops at about 19.2 s, while the mosquito
// dives at him: it drops, but the bite has come first.
TEST_F(Push, APoopReleasedDuringTheMosquitosDiveComesTooLate) {
    engine::Random::Seed(1);
    Open("Level97");
    Step(11.5);
    loudness = 3;
    for (int i = 0; i < 60 * 10 && !Find("shit"); ++i) Frames(1);
    loudness = 0;
    ASSERT_NE(Find("shit"), nullptr);
    EXPECT_GT(Now(), 19.0) << "after the mosquito came";
    ASSERT_TRUE(StepUntil("Lost", 3));
    Frames(1);
    EXPECT_EQ(TextAt("Canvas/str"), "对不起，我被嘴了~~");
}

}  // namespace
