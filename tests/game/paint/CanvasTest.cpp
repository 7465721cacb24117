// The paint canvas: what a finger on it paints, and what it leaves alone.
#include <gtest/gtest.h>

#include "engine/render/RenderTexture.h"
#include "game/paint/Draw.h"
#include "game/paint/DrawControl.h"
#include "support/PaintFixture.h"

namespace {

using engine::Vec2;
using game::Draw;
using game::DrawControl;

int Alpha(engine::RenderTexture& t, int x, int y) {
    return static_cast<int>(std::lround(t.GetPixel(x, y).a * 255));
}

int PaintedCount(engine::RenderTexture& t) {
    int n = 0;
    for (int y = 0; y < t.Height(); ++y)
        for (int x = 0; x < t.Width(); ++x) n += Alpha(t, x, y) > 0;
    return n;
}

TEST(CanvasBrush, BlendsOverWhatIsThereWithStraightAlpha) {
    auto tex = engine::RenderTexture::Create(16, 16);
    Draw::Stroke(*tex, {4, 8}, {12, 8}, 4, {1, 0, 0, 1});
    EXPECT_EQ(tex->GetPixel(8, 8), (engine::Color{1, 0, 0, 1})) << "an opaque stroke's middle is its colour";
    Draw::Stroke(*tex, {8, 2}, {8, 14}, 4, {0, 0, 1, 0.5f});
    const engine::Color over = tex->GetPixel(8, 8);
    EXPECT_NEAR(over.r, 0.5f, 0.01f);
    EXPECT_NEAR(over.b, 0.5f, 0.01f);
    EXPECT_NEAR(over.a, 1.0f, 0.01f);
    // Over nothing, half-transparent blue stays blue (not darkened towards black) at half alpha.
    const engine::Color alone = tex->GetPixel(8, 3);
    EXPECT_NEAR(alone.b, 1.0f, 0.01f);
    EXPECT_NEAR(alone.r, 0.0f, 0.01f);
    EXPECT_NEAR(alone.a, 0.5f, 0.01f);
    EXPECT_EQ(Alpha(*tex, 1, 1), 0) << "nothing outside the strokes";
}

TEST(CanvasBrush, RoundCapsAndWidthFollowTheSize) {
    struct Case {
        Vec2 from, to;
        float width;
        Vec2 inside, outside;
    };
    const Case cases[] = {
        // Points are pixel centres.
        {{32.5f, 32.5f}, {32.5f, 32.5f}, 10, {36, 32}, {39, 32}},  // a dot: a disc of the width
        {{10.5f, 20.5f}, {50.5f, 20.5f}, 6, {52, 20}, {55, 20}},   // the end is round, half the width past it
        {{10.5f, 20.5f}, {50.5f, 20.5f}, 6, {30, 22}, {30, 25}},   // across: half the width each side
        {{10.5f, 10.5f}, {40.5f, 40.5f}, 4, {25, 25}, {30, 22}},   // diagonal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.from.x << "," << c.from.y << ")-(" << c.to.x << ","
                                        << c.to.y << ") w " << c.width);
        auto tex = engine::RenderTexture::Create(64, 64);
        Draw::Stroke(*tex, c.from, c.to, c.width, {0, 0, 0, 1});
        EXPECT_EQ(Alpha(*tex, static_cast<int>(c.inside.x), static_cast<int>(c.inside.y)), 255);
        EXPECT_EQ(Alpha(*tex, static_cast<int>(c.outside.x), static_cast<int>(c.outside.y)), 0);
    }
    EXPECT_LT(Draw::BrushWidth(50), Draw::BrushWidth(100));
    EXPECT_LT(Draw::BrushWidth(100), Draw::BrushWidth(600));
}

// The canvas on the paint screen, driven by the pointer.
class CanvasTest : public paint_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        game::Head::new_paint_index = 1;
        ASSERT_TRUE(Load("Paint"));
        Frames(2);
        canvasNode = Find("draw_par/init/f0/layer/0");
        ASSERT_NE(canvasNode, nullptr);
        canvas = canvasNode->GetComponent<Draw>();
        ASSERT_NE(canvas, nullptr);
    }
    engine::RenderTexture& Tex() { return *canvas->Texture(); }

    engine::Node* canvasNode = nullptr;
    Draw* canvas = nullptr;
};

TEST_F(CanvasTest, APressWithoutMovingPaintsOneDotOfTheBrush) {
    DrawControl::brush_col = {0.94f, 0.32f, 0.29f, 1};
    DrawControl::brush_size = 200;  // 10 px across
    Press(CanvasToScreen(*canvasNode, {64, 64}));
    Release(CanvasToScreen(*canvasNode, {64, 64}));
    const engine::Color c = Tex().GetPixel(64, 64);
    EXPECT_NEAR(c.r, 0.94f, 0.005f);
    EXPECT_NEAR(c.g, 0.32f, 0.005f);
    EXPECT_EQ(Alpha(Tex(), 64, 64), 255);
    EXPECT_EQ(Alpha(Tex(), 64 + 3, 64), 255);
    EXPECT_EQ(Alpha(Tex(), 64 + 8, 64), 0);
    // About the area of a 10 px disc, and nothing else.
    EXPECT_GT(PaintedCount(Tex()), 60);
    EXPECT_LT(PaintedCount(Tex()), 130);
}

TEST_F(CanvasTest, AStrokeThatLeavesAndComesBackJoinsTheExitToTheReentry) {
    DrawControl::brush_size = 100;
    Press(CanvasToScreen(*canvasNode, {100, 30}));
    MoveTo(CanvasToScreen(*canvasNode, {120, 30}));
    MoveTo(CanvasToScreen(*canvasNode, {150, 30}));  // off the right edge
    MoveTo(CanvasToScreen(*canvasNode, {150, 100}));
    MoveTo(CanvasToScreen(*canvasNode, {120, 100}));  // back on, lower down
    Release(CanvasToScreen(*canvasNode, {120, 100}));
    for (int y : {30, 50, 65, 80, 100})
        EXPECT_EQ(Alpha(Tex(), 120, y), 255) << "the straight join at y " << y;
    EXPECT_EQ(Alpha(Tex(), 126, 65), 0) << "nothing along the way it went outside";
    EXPECT_EQ(Alpha(Tex(), 110, 65), 0);
}

TEST_F(CanvasTest, NothingIsPaintedWhileThePanelIsOpen) {
    Tap("showSet");
    ASSERT_TRUE(DrawControl::lockScreen);
    ASSERT_NE(Find("Canvas/paintSet"), nullptr);
    // The panel covers the canvas; the lock alone must stop it, so press where the canvas is.
    Find("Canvas/paintSet")->SetActive(false);
    Stroke(*canvasNode, {{20, 20}, {60, 60}});
    EXPECT_EQ(PaintedCount(Tex()), 0);

    // A press made while locked does not become a stroke when the lock goes mid-press.
    Press(CanvasToScreen(*canvasNode, {20, 100}));
    DrawControl::lockScreen = false;
    MoveTo(CanvasToScreen(*canvasNode, {60, 100}));
    Release(CanvasToScreen(*canvasNode, {60, 100}));
    EXPECT_EQ(PaintedCount(Tex()), 0);

    Stroke(*canvasNode, {{20, 100}, {60, 100}});
    EXPECT_GT(PaintedCount(Tex()), 0) << "the next press paints";
}

TEST_F(CanvasTest, ClearEmptiesItAndTheNextStrokeStartsAtTheNewPress) {
    Stroke(*canvasNode, {{10, 10}, {100, 10}});
    ASSERT_GT(PaintedCount(Tex()), 0);
    Tap("clear");
    EXPECT_EQ(PaintedCount(Tex()), 0);
    Stroke(*canvasNode, {{10, 100}, {30, 100}});
    EXPECT_EQ(Alpha(Tex(), 20, 100), 255);
    EXPECT_EQ(Alpha(Tex(), 60, 55), 0) << "no line from where the last stroke ended";
}

}  // namespace
