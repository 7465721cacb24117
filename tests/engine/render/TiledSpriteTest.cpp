#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "support/PixelFixture.h"

namespace {

using namespace engine;
using testing_support::kBlack;
using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kGrey;
using testing_support::kRed;
using testing_support::kWhite;
using testing_support::Near;

class TiledSprite : public testing_support::PixelTest {};

// RenderplusTiles: 100 px a unit, world (x, y) at px (270 + 100x, 480 - 100y). Each tile is 1 x 1: red |
// blue over green | magenta.
TEST_F(TiledSprite, TilesRepeatAtTheirOwnSizeAndTheLastIsCutShort) {
    SetScreen(540, 960);
    ASSERT_TRUE(Load("RenderplusTiles"));
    Paint();
    ExpectPixels({
        // row: 2.5 wide from x -1.25, tiles at -1.25, -0.25, 0.75
        {170, 155, kRed, "row: first tile, left half"},
        {220, 155, kBlue, "row: first tile, right half"},
        {170, 205, kGreen, "row: first tile, lower left"},
        {270, 155, kRed, "row: second tile starts at x -0.25"},
        {380, 155, kRed, "row: the last half tile shows the tile's left half, not a squeezed right"},
        {400, 155, kGrey, "row: nothing beyond its size"},
        // column: 1.5 high from y -0.75, the cut tile on top
        {95, 540, kGreen, "column: bottom tile, lower half"},
        {95, 470, kRed, "column: bottom tile, upper half"},
        {95, 420, kGreen, "column: the half tile on top shows the tile's lower half"},
        // flipped: 1.25 wide from x 0.75, mirrored whole: the cut quarter tile comes first
        {355, 455, kRed, "flipped: the mirrored quarter tile at the left edge"},
        {380, 455, kBlue, "flipped: the mirrored full tile, its blue half first"},
        {430, 455, kRed, "flipped: and its red half after"},
        // ground: 2 x 2.5 from y -3.75; the tile on top, the fill below it
        {190, 630, kRed, "ground: the top row is the sprite"},
        {190, 690, kGreen, "ground: the top row's lower half"},
        {190, 740, kWhite, "ground: a fill row starts under the top row"},
        {190, 800, kBlack, "ground: the fill row's lower half"},
        {190, 840, kWhite, "ground: the lowest fill row is cut at the bottom, its top showing"},
        {350, 740, kWhite, "ground: the fill repeats sideways"},
        {440, 680, kRed, "thin ground: lower than one tile, the top of the tile shows"},
    });
}

TEST_F(TiledSprite, TilesFollowTheNodesScaleAndTooManyAreStretched) {
    SetScreen(540, 960);
    ASSERT_TRUE(Load("RenderplusTiles"));
    // Twice as wide: the 2.5 wide row spans x -2.5..2.5 with tiles 2 units wide.
    scene().Find("row")->SetLocalScale({2, 1});
    Paint();
    EXPECT_PRED2(Near, At(70, 155), kRed);
    EXPECT_PRED2(Near, At(170, 155), kBlue);
    EXPECT_PRED2(Near, At(370, 155), kBlue) << "the second tile's right half";
    EXPECT_PRED2(Near, At(470, 155), kRed) << "the last, cut tile";

    testing_support::LogCapture log;
    auto* sr = scene().Find("column")->GetComponent<SpriteRenderer>();
    sr->size = {80, 80};
    Paint();
    Paint();
    int lines = 0;
    for (const auto& l : log.lines) lines += l.find("too many") != std::string::npos;
    EXPECT_EQ(lines, 1);
    // Stretched over 80 x 80 about (-1.5, 0): one quadrant of the picture each side of the node.
    EXPECT_PRED2(Near, At(95, 470), kRed);
    EXPECT_PRED2(Near, At(95, 490), kGreen);
    EXPECT_PRED2(Near, At(300, 470), kBlue);
}

}  // namespace
