/*
 * Checks how a canvas picks its scale and how rects inside it turn into screen pixels. The scaler
 * test calls ScaleFor on a bare Canvas, while the layout tests build nodes from JSON through the
 * scene loader and read back ScreenRect, ScreenCenter or painted pixels. Positions and sizes go in
 * as canvas units with y up from the anchor, and come out as pixels with y down from the top left.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "support/PixelFixture.h"

namespace {

using namespace engine;
using testing_support::Near;

// The expected scales follow from a reference size of 720x1280. For 1440x1280 the ratios are 2 and
// 1, with log2 values 1 and 0; halfway is 0.5, and 2^0.5 is 1.4142, where a plain average would
// give 1.5.
TEST(CanvasScaler, MatchesWidthOrHeightInLogSpace) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    } cases[] = {
        {{540, 960}, 0, 0.75f},                                           // 9:16: both ratios agree
        {{540, 960}, 1, 0.75f},        {{1080, 2340}, 0, 1.5f},           // a tall phone matching the width
        {{1080, 2340}, 1, 1.828125f},                                     // ... or the height
        {{1536, 2048}, 1, 1.6f},                                          // a tablet matching the height
        {{1536, 2048}, 0, 2.1333333f}, {{1440, 1280}, 0.5f, 1.4142135f},  // halfway in log2 between 2 and 1
    };
    for (const auto& c : cases) {
        Canvas canvas;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFor(c.screen), c.scale, 1e-4)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

class CanvasLayout : public testing_support::PixelTest {
protected:
    // Builds a node, with its components and children, under `parent`, or at the top of the scene
    // when that is null.
    Node* Ui(const Json& j, Node* parent) {
        // A string literal arrives here as a JSON string, so its text is parsed and passed in
        // again as an object.
        if (j.is_string()) return Ui(Json::parse(j.get<std::string>()), parent);
        std::string err;
        SceneLoader loader(eng->Types(), eng->Res());
        Node* n = loader.InstantiateJson(scene(), j, parent, err);
        // An EXPECT, since gtest's ASSERT macros can't be used in a function that returns a value.
        EXPECT_TRUE(n) << err;
        return n;
    }
};

// Rects on a 1080x2340 screen matching the width: 1.5 px a unit, the canvas 720x1560 units.
TEST_F(CanvasLayout, AnchorsPivotsAndPositions) {
    SetScreen(1080, 2340);
    Blank();
    Node* canvas = Ui(R"({"name": "Canvas", "components": [{"type": "Canvas"}]})", nullptr);
    // For "moved", 100x60 units are 150x90 px, centred at (540, 1170), which puts the corner at
    // (465, 1125). The offset (10, 20) then adds 15 px to x and takes 30 px off y, giving (480,
    // 1095). With stretched anchors sizeDelta is added to the parent's size, so -40 leaves a
    // margin of 20 units, or 30 px, on each side.
    struct Case {
        const char* name;
        Json rect;
        Vec2 pos;
        Rect want;  // px
    } cases[] = {
        {"centre", {{"sizeDelta", {100, 60}}}, {0, 0}, {465, 1125, 150, 90}},
        {"moved", {{"sizeDelta", {100, 60}}}, {10, 20}, {480, 1095, 150, 90}},
        {"top strip",
         {{"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"pivot", {0.5, 1}}, {"sizeDelta", {0, 100}}},
         {0, 0},
         {0, 0, 1080, 150}},
        {"inset full",
         {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {-40, -40}}},
         {0, 0},
         {30, 30, 1020, 2280}},
        {"bottom left corner",
         {{"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"pivot", {0, 0}}, {"sizeDelta", {120, 70}}},
         {9, 10},
         {13.5f, 2220, 180, 105}},
    };
    for (const auto& c : cases) {
        Json rt = c.rect;
        rt["type"] = "RectTransform";
        Json node = Json::object();
        node["name"] = c.name;
        // The offset belongs to the node itself, while anchors, pivot and size belong to its
        // RectTransform.
        node["position"] = {c.pos.x, c.pos.y};
        node["components"] = Json::array({rt});
        Node* n = Ui(node, canvas);
        const Rect r = n->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_NEAR(r.x, c.want.x, 0.01) << c.name;
        EXPECT_NEAR(r.y, c.want.y, 0.01) << c.name;
        EXPECT_NEAR(r.w, c.want.w, 0.01) << c.name;
        EXPECT_NEAR(r.h, c.want.h, 0.01) << c.name;
    }
}

TEST_F(CanvasLayout, ChildrenFollowTheirParentsRectScaleAndSize) {
    SetScreen(540, 960);  // 0.75 px a unit
    Blank();
    Node* canvas = Ui(R"({"name": "Canvas", "components": [{"type": "Canvas"}]})", nullptr);
    Node* button = Ui(R"({"name": "bt", "position": [100, 0], "scale": 2,
                          "components": [{"type": "RectTransform", "sizeDelta": [200, 100]}]})",
                      canvas);
    // An icon at the lower right corner of its button: (w * 0.5, -h * 0.5) in the button's units.
    auto* rt = button->GetComponent<RectTransform>();
    // The button's own size, 200x100, without its scale of 2; the scale reaches the icon through
    // the parent.
    const Vec2 size = rt->Size();
    Node* icon =
        Ui(R"({"name": "ad", "components": [{"type": "RectTransform", "sizeDelta": [20, 20]}]})", button);
    icon->SetLocalPosition(Vec2{size.x * 0.5f, -size.y * 0.5f});
    const Vec2 c = icon->GetComponent<RectTransform>()->ScreenCenter();
    // Button centre at canvas (100, 0): px (345, 480); its corner is (200, 100) scaled units away.
    EXPECT_NEAR(c.x, 345 + 200 * 0.75f, 0.01);
    EXPECT_NEAR(c.y, 480 + 100 * 0.75f, 0.01);
    // The icon's 20 units are doubled by the button's scale and then take the canvas's 0.75, which
    // makes 30 px.
    EXPECT_NEAR(icon->GetComponent<RectTransform>()->ScreenRect().w, 20 * 2 * 0.75f, 0.01);

    rt->SetSize({120, 70});
    EXPECT_EQ(rt->Size(), (Vec2{120, 70}));
    // The anchors don't stretch here, so the size and sizeDelta are the same.
    EXPECT_EQ(rt->sizeDelta, (Vec2{120, 70}));
}

// What the game's camera keeper does on a tall phone: the UI matches the width and fills the screen.
TEST_F(CanvasLayout, FullWidthImageSpansATallScreen) {
    SetScreen(1080, 2340);
    Blank();
    Ui(R"({"name": "Canvas", "components": [{"type": "Canvas", "matchWidthOrHeight": 0}], "children": [
          {"name": "bar", "components": [
            {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 100]},
            {"type": "Image", "color": "#ff0000ff"}]}]})",
       nullptr);
    Paint();
    EXPECT_PRED2(Near, At(2, 2), testing_support::kRed);
    // The bar is 150 px high, so this probe and the next lie 3 px inside and 3 px outside its
    // lower edge.
    EXPECT_PRED2(Near, At(1077, 147), testing_support::kRed);
    EXPECT_PRED2(Near, At(540, 153), testing_support::kBlack) << "100 units are 150 px";
}

}  // namespace
