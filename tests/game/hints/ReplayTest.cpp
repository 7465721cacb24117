// The hint's replay button reads on every hint, whatever the hint shows behind it at its end.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RectTransform.h"
#include "game/hints/Tips.h"
#include "support/HintScenes.h"
#include "support/PaintedFixture.h"

namespace {

class HintReplay : public game_test::PaintedTest {};

TEST_F(HintReplay, ItsCaptionSitsOnItsOwnBoardOnEveryHint) {
    int hints = 0;
    for (int n : testing_support::HintNumbers()) {
        const std::string name = "Tip" + std::to_string(n);
        SCOPED_TRACE(name);
        ++hints;
        ASSERT_TRUE(Load(name));
        const auto* tips = S().FindComponent<game::Tips>();
        ASSERT_NE(tips, nullptr);
        Step(tips->endTime + 0.3);
        ASSERT_TRUE(Shown("Canvas/bts/play"));
        Paint();
        // Left and right of the words, inside the caption's rect: the board, light, not the hint's props.
        const engine::Vec2 mid = Middle("Canvas/bts/play/label");
        const float w =
            Find("Canvas/bts/play/label")->GetComponent<engine::RectTransform>()->Size().x * 0.75f;
        for (float dx : {-0.4f, 0.4f}) {
            const engine::Rgba8 c = At({mid.x + dx * w, mid.y});
            EXPECT_GE(std::min({c.r, c.g, c.b}), 225) << c;
        }
    }
    EXPECT_GE(hints, 16);
}

}  // namespace
