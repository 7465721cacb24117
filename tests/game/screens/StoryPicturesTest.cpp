// What the player sees of the stories: words inside their bubbles, bubbles inside their pictures, and
// never an empty screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/PaintedFixture.h"
#include "engine/render/FontCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace {

class StoryPictures : public game_test::PaintedTest {
protected:
    // The drawn size of a world text, in its node's units.
    engine::Vec2 TextSize(const engine::WorldText& t) {
        constexpr int kPx = 100;
        const engine::TextImage* img = renderer_->Fonts().Get(t.text, kPx, 0, t.alignment, t.lineSpacing, 0);
        if (!img) return {};
        const float k = t.EmSize() / kPx;
        return {static_cast<float>(img->width) * k, static_cast<float>(img->height) * k};
    }
};

TEST_F(StoryPictures, TheEndingsWordsStayInTheirBubblesAndTheBubblesInTheirPictures) {
    ASSERT_TRUE(Load("EndFlash"));
    Paint();  // the font
    if (!renderer_->Fonts().Available()) GTEST_SKIP() << "no CJK font on this machine";
    int bubbles = 0;
    for (auto* sr : S().FindComponents<engine::SpriteRenderer>(true)) {
        if (sr->sprite.Path() != "props/bubble") continue;
        ++bubbles;
        engine::Node* bubble = sr->node();
        SCOPED_TRACE(bubble->Path());
        // The bubble's body is its upper three quarters, round at the ends.
        const engine::Vec2 body{sr->size.x * 0.84f, sr->size.y * 0.6f};
        for (auto* text : bubble->GetComponentsInChildren<engine::WorldText>(true)) {
            const engine::Vec2 size = TextSize(*text);
            EXPECT_LE(size.x, body.x) << '"' << text->text << '"';
            EXPECT_LE(size.y, body.y) << '"' << text->text << '"';
        }
        // Inside the picture it is part of: the strip behind it in the same group.
        engine::Node* group = bubble->Parent();
        while (group && !group->Find("bg")) group = group->Parent();
        ASSERT_NE(group, nullptr);
        const engine::Rect pic = group->Find("bg")->GetComponent<engine::SpriteRenderer>()->WorldBounds();
        const engine::Rect b = sr->WorldBounds();
        EXPECT_GE(b.x, pic.x);
        EXPECT_GE(b.y, pic.y);
        EXPECT_LE(b.x + b.w, pic.x + pic.w);
        EXPECT_LE(b.y + b.h, pic.y + pic.h);
    }
    EXPECT_GE(bubbles, 7);
}

TEST_F(StoryPictures, TheEndingNeverShowsAnEmptyScreen) {
    ASSERT_TRUE(Load("EndFlash"));
    for (int half = 1; half <= 90; ++half) {
        Step(0.5);
        Paint();
        int plain = 0, all = 0;
        for (int y = 0; y < 960; y += 8)
            for (int x = 0; x < 540; x += 8, ++all)
                plain += game_test::Near(shot_->Pixel(x, y), engine::Rgba8{230, 230, 230, 255}, 6);
        EXPECT_LT(plain * 100 / all, 85) << "at " << half * 0.5 << " s the screen is all but empty";
    }
}

}  // namespace
