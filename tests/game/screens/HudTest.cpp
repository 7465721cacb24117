// A level's heads-up display over the level: what the player reads and taps is never under a prop.
#include <gtest/gtest.h>

#include <string>

#include "support/PaintedFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

class Hud : public game_test::PaintedTest {
protected:
    engine::Rgba8 bare;
};

TEST_F(Hud, TheLevelsArtNeverCoversTheHud) {
    // Where a prop of the level stands over the HUD a second in: it must show the HUD, as a level with
    // nothing there does.
    struct Case {
        const char* level;
        const char* hud;  // a part of the HUD with the prop behind it
    };
    const Case cases[] = {
        {"Level14", "Canvas/Slider/Fill Area/Fill"},  // a stamp, up
        {"Level9", "Canvas/levelType"},               // the rock, over the banner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        for (const char* scene : {"Level1", c.level}) {
            game::Globe::showLevelType = true;
            ASSERT_TRUE(Load(scene));
            Step(1);
            Paint();
            const engine::Vec2 at = Middle(c.hud);
            if (std::string(scene) == "Level1")
                bare = At(at);
            else
                EXPECT_TRUE(game_test::Near(At(at), bare)) << At(at) << " where the HUD shows " << bare;
        }
    }
}

}  // namespace

namespace {

TEST_F(Hud, TheKeysAreShownWhileNoVoiceIsHeard) {
    ASSERT_TRUE(Load("Level1"));
    Step(4.5);
    EXPECT_FALSE(Shown("Canvas/keys_tip")) << "not at once: the player may be about to speak";
    Step(1);
    EXPECT_TRUE(Shown("Canvas/keys_tip"));
    EXPECT_NE(TextAt("Canvas/keys_tip/Text").find("空格"), std::string::npos);
    loudness = 3;  // a voice, from a microphone or the keys
    Step(0.2);
    EXPECT_FALSE(Shown("Canvas/keys_tip"));
    loudness = 0;
    Step(3);
    EXPECT_FALSE(Shown("Canvas/keys_tip")) << "he was heard a moment ago";
    Step(3);
    EXPECT_TRUE(Shown("Canvas/keys_tip")) << "quiet again for a while";
    W().End(game::EndType::lose, "");
    Frames(1);
    EXPECT_FALSE(Shown("Canvas/keys_tip")) << "the level is over";
}

}  // namespace

namespace {

TEST_F(Hud, TheMeterMarksHowLoudWalksAndHowLoudJumps) {
    ASSERT_TRUE(Load("Level1"));
    Step(0.6);
    engine::Node* bar = Find("Canvas/mphone/vol_img");
    const auto* fill = bar->GetComponent<engine::Image>();
    const float h = bar->GetComponent<engine::RectTransform>()->Size().y;
    const float bottom = bar->LocalPosition().y - h / 2;
    auto mark = [&](const char* name) { return (Find(name)->LocalPosition().y - bottom) / h; };
    const float walk = mark("Canvas/mphone/walk_mark"), jump = mark("Canvas/mphone/jump_mark");
    EXPECT_GE(h, 180) << "big enough to read at a glance";
    struct Case {
        float loudness;
        bool walks, jumps;
    };
    for (const Case& c : {Case{0.8f, false, false}, Case{3, true, false}, Case{12, true, true}}) {
        SCOPED_TRACE(c.loudness);
        loudness = c.loudness;
        Step(0.1);
        EXPECT_EQ(fill->fillAmount >= walk, c.walks);
        EXPECT_EQ(fill->fillAmount >= jump, c.jumps);
    }
    EXPECT_EQ(TextAt("Canvas/Slider/label/name"), "麦克风灵敏度");
}

}  // namespace
