/*
 * Paints small UI trees and checks the picture pixel by pixel: filled images, text, render
 * textures, scrolling, camera canvases and changes to a live tree. A test sets the screen size
 * first, then builds nodes from inline JSON or loads a scene, calls Paint, and only then reads
 * colours with At or counts dark pixels with DarkIn. Sample points are worked out by hand from the
 * screen size and the rects' units, so changing either means working them out again. Screen y
 * grows downwards, and the points keep a few pixels off the edges they test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Node.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "support/PixelFixture.h"

namespace {

using namespace engine;
using testing_support::kBlack;
using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kRed;
using testing_support::Near;

class UiRender : public testing_support::PixelTest {
protected:
    // Builds into the fixture's current scene, so the scene has to be in place first. Canvases and
    // cameras are built with no parent; widgets are given the canvas, or another widget, to hang
    // under.
    Node* Ui(const std::string& json, Node* parent = nullptr) {
        return testing_support::BuildNodes(*eng, scene(), json, parent);
    }
};

// A 400x400 filled image in the middle of a 540x960 screen: px 120..420 by 330..630.
TEST_F(UiRender, FillAmountShowsPartOfTheImage) {
    SetScreen(540, 960);
    Blank();
    Node* canvas = Ui(R"({"name": "Canvas", "components": [{"type": "Canvas"}]})");
    Node* meter = Ui(R"({"name": "meter", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]},
                         {"type": "Image", "color": "#ff0000ff", "imageType": "filled"}]})",
                     canvas);
    auto* img = meter->GetComponent<Image>();
    // One setting of the fill with points that must be red and points that must stay black. The
    // image is 300 px wide, so a quarter from the right covers 345..420: 410 is filled and 330 is
    // not.
    struct Case {
        FillMethod method;
        // Its meaning depends on the method: 0 is left and 1 right for horizontal, 0 bottom and 1
        // top for vertical, while the radial cases start at the bottom for 0, the top for 2 and
        // the left for 3.
        int origin;
        float amount;
        // Matters to the radial cases only. An eighth clockwise from the left sweeps 45 degrees
        // upwards: (130, 420) lies 140 px left of the centre and 60 px above it, about 23 degrees
        // round, so it is filled.
        bool clockwise;
        std::vector<std::pair<int, int>> filled, empty;
        const char* what;
    } cases[] = {
        {FillMethod::Horizontal,
         0,
         0.5f,
         true,
         {{130, 480}, {265, 340}},
         {{280, 480}, {410, 620}},
         "left half"},
        {FillMethod::Horizontal, 1, 0.25f, true, {{410, 480}}, {{330, 480}, {130, 480}}, "right quarter"},
        {FillMethod::Vertical,
         0,
         0.5f,
         true,
         {{270, 620}, {130, 490}},
         {{270, 470}, {270, 340}},
         "bottom half"},
        {FillMethod::Vertical, 1, 0.25f, true, {{270, 340}}, {{270, 420}, {270, 620}}, "top quarter"},
        {FillMethod::Radial360,
         2,
         0.25f,
         true,
         {{370, 380}},
         {{170, 380}, {370, 580}, {170, 580}},
         "top right quadrant"},
        {FillMethod::Radial360,
         0,
         0.5f,
         true,
         {{170, 480}, {200, 350}},
         {{370, 480}, {340, 610}},
         "left half, clockwise from the bottom"},
        {FillMethod::Radial360,
         0,
         0.5f,
         false,
         {{370, 480}},
         {{170, 480}},
         "right half, the other way round"},
        {FillMethod::Radial360,
         3,
         0.125f,
         true,
         {{130, 420}},
         {{130, 540}, {270, 340}},
         "an eighth up from the left"},
        {FillMethod::Radial360, 0, 1.0f, true, {{130, 340}, {410, 620}}, {}, "all of it"},
        {FillMethod::Horizontal, 0, 0.0f, true, {}, {{130, 480}, {270, 480}}, "nothing"},
    };
    // The cases share one image, so each sets all four fields; one left out would carry over from
    // the case before.
    for (const auto& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillAmount = c.amount;
        img->fillClockwise = c.clockwise;
        Paint();
        for (auto [x, y] : c.filled) EXPECT_PRED2(Near, At(x, y), kRed) << c.what << " at " << x << "," << y;
        for (auto [x, y] : c.empty) EXPECT_PRED2(Near, At(x, y), kBlack) << c.what << " at " << x << "," << y;
    }
}

TEST_F(UiRender, FilledSpriteIsCutNotSquashed) {
    SetScreen(540, 960);
    Blank();
    Node* canvas = Ui(R"({"name": "Canvas", "components": [{"type": "Canvas"}]})");
    // At 0.75 px a unit the bar is 300 px wide, from 120 to 420, and its two colours meet at px
    // 270.
    Ui(R"({"name": "bar", "components": [{"type": "RectTransform", "sizeDelta": [400, 200]},
           {"type": "Image", "sprite": "RenderHalves", "imageType": "filled", "fillAmount": 0.75}]})",
       canvas);
    Paint();
    // The sprite is red on its left half, blue on its right; three quarters show up to px 345.
    EXPECT_PRED2(Near, At(260, 480), kRed);
    // Were the whole sprite squeezed into the 225 px shown, its colours would meet near px 232 and
    // the red point at 260 would be blue. Red at 260 and blue here prove that it is cut.
    EXPECT_PRED2(Near, At(290, 480), kBlue);
    EXPECT_PRED2(Near, At(355, 480), kBlack);
}

// RenderText's box: canvas (0, -300), 400x120 units: px 120..420 by 660..750.
TEST_F(UiRender, ChineseTextDrawsInsideItsRect) {
    SetScreen(540, 960);
    ASSERT_TRUE(Load("RenderText"));
    Paint();
    // Glyph shapes aren't compared: enough dark pixels inside the box prove that text was drawn,
    // and the counts below prove that none spilled out. Those leave a margin of 2 px round the box
    // for soft edges.
    EXPECT_GT(DarkIn(120, 660, 420, 750), 500);
    EXPECT_EQ(DarkIn(0, 600, 540, 658), 0);
    EXPECT_EQ(DarkIn(0, 752, 540, 960), 0);
    EXPECT_EQ(DarkIn(0, 660, 118, 750) + DarkIn(422, 660, 540, 750), 0);
}

TEST_F(UiRender, NoFontMeansNoTextAndOneLogLine) {
    SetScreen(540, 960);
    ASSERT_TRUE(Load("RenderText"));
    // Has to exist before the first Paint, or the message about the font would be missed.
    testing_support::LogCapture log;
    Paint(RendererOptions{"/nonexistent/font.ttf", false});
    // A second picture, so that a message logged once per frame would be counted twice below.
    Paint();
    EXPECT_EQ(DarkIn(0, 0, 540, 960), 0);
    int lines = 0;
    for (const auto& l : log.lines) lines += l.find("texts are not drawn") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(log.Has("/nonexistent/font.ttf"));
}

// A 128x128 canvas painted on the CPU, shown through a raw image at 1 px a unit, and read back.
TEST_F(UiRender, RenderTextureShowsAndReadsBackWhatWasPainted) {
    SetScreen(720, 1280);
    Blank();
    Node* canvas = Ui(R"({"name": "Canvas", "components": [{"type": "Canvas"}]})");
    Node* raw = Ui(R"({"name": "layer", "components": [{"type": "RectTransform", "sizeDelta": [128, 128]},
                       {"type": "RawImage"}]})",
                   canvas);
    // The test keeps its own handle to the texture after giving it to the image, to read it back
    // and paint on it again.
    auto tex = RenderTexture::Create(128, 128);
    // Red fills the left half and green the upper right quarter; the lower right quarter is left
    // untouched to test transparency.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            if (x < 64)
                tex->SetPixel(x, y, {1, 0, 0, 1});
            else if (y < 64)
                tex->SetPixel(x, y, {0, 1, 0, 1});
    tex->MarkDirty();
    raw->GetComponent<RawImage>()->texture = tex;
    Paint();
    // The image covers px 296..424 by 576..704.
    EXPECT_PRED2(Near, At(300, 700), kRed);
    // Texture row 0 is at the top: this is texture pixel (124, 4), in the green quarter.
    EXPECT_PRED2(Near, At(420, 580), kGreen);
    EXPECT_PRED2(Near, At(420, 700), kBlack) << "transparent where nothing was painted";

    const auto back = tex->ReadPixels();
    // Stops the test on a wrong size, since the indexes below would run past the end of a shorter
    // buffer.
    ASSERT_EQ(back.size(), 128u * 128u * 4u);
    // Four bytes a pixel, red first and alpha last, in rows of 128: pixel (x, y) starts at (y *
    // 128 + x) * 4. The three checks read red at (10, 10), green at (100, 10) and alpha at (100,
    // 100).
    EXPECT_EQ(back[(10 * 128 + 10) * 4 + 0], 255);
    EXPECT_EQ(back[(10 * 128 + 100) * 4 + 1], 255);
    EXPECT_EQ(back[(100 * 128 + 100) * 4 + 3], 0);

    // A later stroke shows once marked dirty.
    tex->SetPixel(100, 100, {0, 0, 1, 1});
    for (int y = 96; y < 110; ++y)
        for (int x = 96; x < 110; ++x) tex->SetPixel(x, y, {0, 0, 1, 1});
    tex->MarkDirty();
    Paint();
    // Texture pixel (103, 103), in the middle of the 14 px square, so filtering at its edges can't
    // change the colour.
    EXPECT_PRED2(Near, At(296 + 103, 576 + 103), kBlue);
}

TEST_F(UiRender, RawImageShowsTheRenderTargetNamedInSceneData) {
    SetScreen(720, 1280);
    Blank();
    Node* canvas = Ui(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "paper", "components": [{"type": "RenderTarget", "width": 16, "height": 16}]},
        {"name": "view", "components": [{"type": "RectTransform", "sizeDelta": [160, 160]},
                                        {"type": "RawImage", "target": "paper"}]}]})");
    // The image names its target by node name; clearing the texture taken from that node must
    // therefore colour the image. At 1 px a unit the view covers 280..440 by 560..720, with the
    // sample at its centre.
    auto tex = canvas->Find("paper")->GetComponent<RenderTarget>()->Texture();
    ASSERT_EQ(tex->Width(), 16);
    tex->Clear({0, 0, 1, 1});
    Paint();
    EXPECT_PRED2(Near, At(360, 640), kBlue);
}

// UiScroll: the 600x400 view is px 45..495 by 330..630; rows are 150 px tall from its top.
TEST_F(UiRender, ScrollViewClipsItsContent) {
    SetScreen(540, 960);
    ASSERT_TRUE(Load("UiScroll"));
    Paint();
    // The rows span 330..480, 480..630 and 630..780, so the third would show at y 660 if the view
    // didn't clip it.
    EXPECT_PRED2(Near, At(270, 400), kRed);
    EXPECT_PRED2(Near, At(270, 560), kGreen);
    EXPECT_PRED2(Near, At(270, 660), kBlack) << "the third row lies below the view";
}

// A camera-space canvas sits inside the camera's viewport and between sprites by sorting order.
TEST_F(UiRender, CameraCanvasSortsWithTheWorld) {
    SetScreen(540, 960);
    Blank();
    // The viewport is 540x768 from y 96: 80 px a unit; the canvas's scale is 0.75.
    Ui(R"({"name": "Main Camera", "components": [{"type": "Camera", "orthographicSize": 4.8,
           "backgroundColor": "#ffffffff", "viewport": [0, 0.1, 1, 0.8]}]})");
    Ui(R"({"name": "back", "components": [{"type": "SpriteRenderer", "sprite": "RenderRed", "sortingOrder": 0}]})");
    Ui(R"({"name": "front", "components": [{"type": "SpriteRenderer", "sprite": "RenderBlue", "sortingOrder": 2}]})");
    // At 0.75 the square is 60 px wide, 240..300, and the strip along the top edge is 15 px tall,
    // y 96..111.
    Ui(R"({"name": "Canvas", "components": [{"type": "Canvas", "renderMode": "camera", "sortingOrder": 1}], "children": [
        {"name": "square", "components": [{"type": "RectTransform", "sizeDelta": [80, 80]},
                                          {"type": "Image", "color": "#00ff00ff"}]},
        {"name": "strip", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                          "pivot": [0.5, 1], "sizeDelta": [0, 20]},
                                         {"type": "Image", "color": "#ff00ffff"}]}]})");
    Paint();
    // The three points on this row step inwards: 6 px outside the square, 5 px inside it, and the
    // centre, where the blue sprite lies on top.
    EXPECT_PRED2(Near, At(234, 480), kRed) << "the sprite behind shows round the canvas's square";
    EXPECT_PRED2(Near, At(245, 480), kGreen) << "the canvas over the lower sprite";
    EXPECT_PRED2(Near, At(270, 480), kBlue) << "the higher sprite over the canvas";
    EXPECT_PRED2(Near, At(270, 100), testing_support::kMagenta) << "the canvas's top is the viewport's";
    EXPECT_PRED2(Near, At(270, 50), kBlack) << "nothing of it in the bar";
}

// What painting found of each node's components is kept while the tree stays as it is: a change of the
// tree, or of a component found, shows in the next picture.
TEST_F(UiRender, ChangesToTheTreeShowInTheNextPicture) {
    SetScreen(540, 960);
    Blank();
    Node* canvas = Ui(R"({"name": "Canvas", "components": [{"type": "Canvas"}]})");
    Node* box = Ui(R"({"name": "box", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]},
                       {"type": "Image", "color": "#ff0000ff"}]})",
                   canvas);
    Paint();
    // This first picture matters: without it nothing would have been kept yet, and the first step
    // would only test a fresh tree.
    ASSERT_PRED2(Near, At(270, 480), kRed);
    // Set by the third step and used by the later ones, which is why the lambdas capture by
    // reference.
    Node* layer = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
        Rgba8 want;
    };
    // The steps build on each other and must run in this order. The first image stays disabled, so
    // the box is blue from the second step on; with order -1 the child's canvas is drawn before
    // the box, whose blue then covers the green.
    const Step steps[] = {
        {"its image disabled", [&] { box->GetComponent<Image>()->SetEnabled(false); }, kBlack},
        {"a second image on it",
         [&] {
             box->AddComponent<Image>()->color = {0, 0, 1, 1};
         },
         kBlue},
        {"a child over it",
         [&] {
             layer = Ui(R"({"name": "over", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]},
                            {"type": "Image", "color": "#00ff00ff"}]})",
                        box);
         },
         kGreen},
        {"the child a canvas of its own, drawn apart",
         [&] {
             layer->AddComponent<Canvas>()->overrideSorting = true;
             layer->GetComponent<Canvas>()->sortingOrder = -1;
         },
         kBlue},
        {"the child switched off", [&] { layer->SetActive(false); }, kBlue},
        {"the box switched off", [&] { box->SetActive(false); }, kBlack},
    };
    for (const Step& s : steps) {
        s.change();
        Paint();
        EXPECT_PRED2(Near, At(270, 480), s.want) << s.what;
    }
}

}  // namespace
