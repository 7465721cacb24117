/*
 * Checks that a canvas nested in another one can be sorted as a layer of its own, both when drawn
 * and when hit. Each case loads the scene again, changes the nested canvas, paints, and then
 * compares pixel colour and hit node at a few points. The two answers are compared separately
 * because they can differ: a level sprite may cover UI that still takes the pointer.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTester.h"
#include "support/PixelFixture.h"

namespace {

using namespace engine;
using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kMagenta;
using testing_support::kRed;
using testing_support::Near;

class CanvasLayer : public testing_support::PixelTest {
protected:
    // Looked up on each call, because each Load replaces the scene and the canvas in it.
    Canvas& Screen() { return *scene().Find("Canvas/screen")->GetComponent<Canvas>(); }
    // The size passed on must match SetScreen, so that a probe means the same pixel here as in At.
    std::string HitAt(int x, int y) {
        Node* n = HitTest(scene(), {static_cast<float>(x), static_cast<float>(y)}, {540, 960});
        return n ? n->name : "(nothing)";
    }
};

// RenderplusLayers on 540x960. The HUD canvas (camera mode, behind the level's red sprite at px 170..370 x
// 380..580) holds a blue background, the green "screen" (px 195..345 x 405..555) and then the yellow
// hudBt (px 157..382 x 367..592). The Popup overlay (order 50) has the magenta popupBt at px 270..420 x
// 405..555.
TEST_F(CanvasLayer, ANestedCanvasWithItsOwnSortingIsALayerOfItsOwn) {
    SetScreen(540, 960);
    ASSERT_TRUE(Load("RenderplusLayers"));
    // The probes at 230 and 300 work as a pair: both lie on the green screen, but only 300 lies on
    // the magenta popup as well, so together they show which of the two is on top.
    struct Probe {
        int x, y;
        Rgba8 colour;
        const char* hit;
    };
    struct Case {
        const char* what;
        std::function<void(Canvas&)> set;
        std::vector<Probe> probes;
    } cases[] = {
        {"screen over everything (order 100)",
         [](Canvas&) {},
         {{230, 480, kGreen, "screen"},
          {300, 480, kGreen, "screen"},
          {400, 480, kMagenta, "popupBt"},
          {180, 390, kRed, "hudBt"},
          {100, 100, kBlue, "(nothing)"}}},
        {"screen under the popup (order 10)",
         [](Canvas& c) { c.sortingOrder = 10; },
         {{230, 480, kGreen, "screen"}, {300, 480, kMagenta, "popupBt"}}},
        {"screen in camera mode, between the HUD and the level",
         [](Canvas& c) {
             // Order -50 draws the canvas behind the red sprite, so the probe at 230 sees red yet
             // still hits "screen": the sprite takes no part in the hit test.
             c.renderMode = CanvasMode::Camera;
             c.sortingOrder = -50;
         },
         {{230, 480, kRed, "screen"}, {300, 480, kMagenta, "popupBt"}}},
        {"without overrideSorting: drawn and hit with the HUD, under hudBt",
         [](Canvas& c) { c.overrideSorting = false; },
         {{230, 480, kRed, "hudBt"}, {300, 480, kMagenta, "popupBt"}}},
        {"switched off: hidden and not hit",
         [](Canvas& c) { c.SetEnabled(false); },
         {{230, 480, kRed, "hudBt"}, {100, 100, kBlue, "(nothing)"}}},
    };
    for (const auto& c : cases) {
        // Starts from a fresh scene, so one case's settings don't carry over into the next.
        ASSERT_TRUE(Load("RenderplusLayers"));
        c.set(Screen());
        Paint();
        for (const auto& p : c.probes) {
            EXPECT_PRED2(Near, At(p.x, p.y), p.colour) << c.what << " at " << p.x << "," << p.y;
            EXPECT_EQ(HitAt(p.x, p.y), p.hit) << c.what << " at " << p.x << "," << p.y;
        }
    }
}

}  // namespace
