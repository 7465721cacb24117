// The rescues of levels 81 to 84 on their shipped scenes: the clocks that belong to an attempt, and the
// outcome a saving shout decides.
#include <gtest/gtest.h>

#include "game/core/Rms.h"
#include "game/levels/Level83.h"
#include "game/levels/Level84.h"
#include "support/GameFixture.h"

namespace {

class Rescue : public game_test::GameTest {
protected:
    game::Player81& P() { return *Find("world/player")->GetComponent<game::Player81>(); }
    // Lets go of the ring and puts him at `to`, as a flight there would.
    void FlyTo(engine::Vec2 to) {
        P().MaxVolDo();
        P().node()->SetPosition(to);
    }
    std::string EndLine() {
        for (int i = 0; i < 60 * 20 && Active() != "Win" && Active() != "Lost"; ++i) Frames(1);
        Frames(1);  // the end screen's start puts the line up
        return Active() + ": " + TextAt("Canvas/str");
    }
};

// A quick rescue puts the man's talk past the five-second mark: the hero is no longer on the ring, so the
// limit has nothing to say, and the saving shout's win stands.
TEST_F(Rescue, Level83AQuickRescueSavedAfterFiveSecondsStands) {
    game::Rms::Record("flash_83", 1);
    ASSERT_TRUE(Load("Level83"));
    Step(0.6);
    FlyTo({2.4f, -0.85f});  // on the man's ledge, by him
    Step(4.6);              // 5.2 s: the man talks
    auto& p = *Find("world/player")->GetComponent<game::Player83>();
    ASSERT_EQ(p.Phase(), game::Player83::kTalking);
    loudness = 20;
    Step(0.2);
    loudness = 0;
    EXPECT_EQ(p.Phase(), game::Player83::kSaved);
    EXPECT_EQ(EndLine(), "Win: 吼一嗓子，把他吼醒了～");
}

// The lever's time limit runs from the ring, as the man's clock does: the first play's intro takes none
// of it. Reached eight seconds after the ring it saves him on either play, even though the ledge only
// starts to rise two seconds later; after ten it comes too late.
TEST_F(Rescue, Level84TheLeversLimitCountsFromTheRing) {
    struct Case {
        bool introSeen;
        double ring;   // when he is on the ring
        double lever;  // when he flies through the lever, after the ring
        const char* end;
    };
    for (const Case& c :
         {Case{false, 5, 8, "Win: 机关一开，人就有救了～"}, Case{true, 0, 8, "Win: 机关一开，人就有救了～"},
          Case{true, 0, 10.2, "Lost: 对不起,我来迟了.."}}) {
        SCOPED_TRACE(std::string(c.introSeen ? "later play, " : "first play, ") + std::to_string(c.lever));
        TearDown();
        SetUp();
        if (c.introSeen) game::Rms::Record("flash_84", 1);
        ASSERT_TRUE(Load("Level84"));
        Step(c.ring + c.lever - 0.4);
        ASSERT_TRUE(P().Hanging());
        FlyTo(P().node()->Position().xy());
        Step(0.4);  // in the air
        P().node()->SetPosition(Find("world/switch")->Position().xy());
        Step(0.1);
        EXPECT_TRUE(Find("world/switch_")) << "he went through the lever";
        Step(c.ring + 10.5 - Now());  // past the limit, the ledge on its way up
        EXPECT_EQ(P().node()->GetComponent<game::Player84>()->Over(), c.lever > 10);
        EXPECT_EQ(EndLine(), c.end);
    }
}

// What a level's type can't work without is refused as its scene loads, with the field named: a rescue
// without its level's number would share one intro record with every other ("flash_0"), a series with
// nothing to throw would draw from an empty list.
TEST_F(Rescue, ScenesLeavingOutWhatALevelNeedsAreRefused) {
    ASSERT_TRUE(Load("Level81"));
    struct Case {
        const char* component;
        const char* fault;
    };
    for (const Case& c : {Case{R"({"type": "Player81"})", "Player81.levelNo"},
                          Case{R"({"type": "Player84", "levelNo": 0})", "Player84.levelNo"},
                          Case{R"({"type": "Player79", "throw_obj": []})", "Player79.throw_obj"},
                          Case{R"({"type": "Player79", "throw_obj": ["world"], "throwTime_inv": 0})",
                               "Player79.throwTime_inv"}}) {
        SCOPED_TRACE(c.component);
        const nlohmann::json node = {{"name", "p"}, {"components", {nlohmann::json::parse(c.component)}}};
        std::string err;
        engine::SceneLoader loader(eng->Types(), eng->Res());
        EXPECT_EQ(loader.InstantiateJson(S(), node, nullptr, err), nullptr);
        EXPECT_NE(err.find(c.fault), std::string::npos) << err;
    }
}

}  // namespace
