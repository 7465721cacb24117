/*
 * Paints a scene with the collider view switched on or off and reads single pixels back to tell
 * whether an outline is there. Points on an expected outline must show the solid or the trigger
 * colour, and points off it must still show the grey background. The pixel positions are worked
 * out by hand from the loaded scene, so moving a collider there means working them out again.
 */
#include <gtest/gtest.h>

#include "support/PixelFixture.h"

namespace {

using namespace engine;
using testing_support::kGrey;
using testing_support::Near;

constexpr Rgba8 kSolid{51, 255, 77, 255}, kTrigger{255, 153, 26, 255};

class ColliderView : public testing_support::PixelTest {
protected:
    // Paint comes first because renderer_ is dereferenced right after it; the second pass then
    // paints the same scene with the view set as asked.
    void PaintView(bool on) {
        Paint();
        PaintScene(*renderer_, scene(), PaintOptions{on});
    }
    // Outlines are 2 px wide: the colour anywhere in the 3x3 block around the point.
    bool Around(int x, int y, Rgba8 want) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (Near(At(x + dx, y + dy), want)) return true;
        return false;
    }
};

// RenderplusColliders: 100 px a unit, world (x, y) at px (270 + 100x, 480 - 100y).
TEST_F(ColliderView, OutlinesEveryLiveColliderWhereThePhysicsHasIt) {
    SetScreen(540, 960);
    ASSERT_TRUE(Load("RenderplusColliders"));
    PaintView(true);
    // The circle's centre is at px (120, 580), world (-1.5, -1): its left edge lies 100 px away at
    // x 20, and (170, 580) is halfway along its radius line.
    struct Case {
        int x, y;
        Rgba8 want;
        const char* why;
    } lines[] = {
        {120, 280, kSolid, "box: offset scaled with the node, left edge at x -1.5"},
        {220, 280, kSolid, "box: right edge, twice its size wide"},
        {170, 230, kSolid, "box: top edge"},
        {170, 330, kSolid, "box: bottom edge"},
        {455, 245, kSolid, "turned box: its upper right side, 45 degrees"},
        {20, 580, kSolid, "circle: the larger scale makes the radius 1"},
        {120, 480, kSolid, "circle: top"},
        {170, 580, kSolid, "circle: the radius line shows its turn"},
        {420, 630, kTrigger, "trigger polygon: its base, in the trigger colour"},
        {445, 580, kTrigger, "trigger polygon: a slanted side"},
    };
    for (const auto& c : lines) EXPECT_TRUE(Around(c.x, c.y, c.want)) << c.why << " at " << c.x << "," << c.y;
    struct Off {
        int x, y;
        const char* why;
    } clear[] = {
        {170, 280, "inside the box"},
        {75, 280, "where the box would be without its offset"},
        {470, 230, "where an unturned box's corner would be"},
        {120, 540, "inside the circle"},
        {270, 730, "a disabled collider"},
        {220, 780, "a disabled collider's side"},
        {270, 80, "a collider on an inactive node"},
    };
    for (const auto& c : clear)
        EXPECT_PRED2(Near, At(c.x, c.y), kGrey) << c.why << " at " << c.x << "," << c.y;
}

TEST_F(ColliderView, NothingIsDrawnWithTheViewOff) {
    SetScreen(540, 960);
    ASSERT_TRUE(Load("RenderplusColliders"));
    PaintView(false);
    // These points lie on outlines the test above finds with the view on, so grey here comes from
    // the switch.
    for (auto [x, y] : {std::pair{120, 280}, {455, 245}, {20, 580}, {420, 630}})
        EXPECT_PRED2(Near, At(x, y), kGrey) << x << "," << y;
}

}  // namespace
