/*
 * Paints small scenes and checks single pixels to pin down how nodes, sprites, text and the
 * camera's viewport reach the screen. Apart from the camera's coordinate mapping, which needs no
 * picture, the tests set the screen size, load a scene, change it if need be, paint, then read
 * colours back from the last picture. One also counts log lines for art that can't be drawn, and
 * one keeps changing the same scene between pictures to catch a stale draw list.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/PixelFixture.h"

namespace {

using namespace engine;
using testing_support::kBlack;
using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kGrey;
using testing_support::kMagenta;
using testing_support::kRed;
using testing_support::kWhite;
using testing_support::Near;

class WorldRender : public testing_support::PixelTest {};

// RenderSprites: 100 px a unit, world (x, y) at px (270 + 100x, 480 - 100y).
TEST_F(WorldRender, SpritesShowWhereTheyStandInOrder) {
    SetScreen(540, 960);
    ASSERT_TRUE(Load("RenderSprites"));
    Paint();
    // The first sprite stands at world (-1.5, 2), so px (120, 280), and covers x 70 to 170. The
    // probes at x 74 and 66 lie 4 px either side of its left edge, which ties down both place and
    // size.
    ExpectPixels({
        {120, 280, kRed, "a 100 px sprite at its centre"},
        {74, 234, kRed, "inside its top left corner"},
        {66, 280, kGrey, "left of it: background"},
        {120, 226, kGrey, "above it: background"},
        {420, 280, kBlue, "higher sorting order on top though earlier in the scene"},
        {380, 280, kRed, "the lower one shows beside the narrower top one"},
        {120, 680, kBlue, "same order: the nearer (smaller Z) on top though earlier in the scene"},
        {80, 680, kRed, "the farther one beside it"},
        {220, 480, kBlue, "flipX: the right half shows on the left"},
        {320, 480, kRed, "flipX: the left half shows on the right"},
        {420, 650, kMagenta, "flipY: the bottom half shows on top"},
        {420, 710, kGreen, "flipY: the top half shows at the bottom"},
        {270, 830, kGrey, "a disabled renderer draws nothing"},
    });
}

TEST_F(WorldRender, MovingAndScalingTheNodeMovesTheSprite) {
    SetScreen(540, 960);
    ASSERT_TRUE(Load("RenderSprites"));
    Node* red = scene().Find("red");
    red->SetPosition(Vec2{-1.5f, 4});
    red->SetLocalScale({2, 2});
    Paint();
    // World (-1.5, 4) is px (120, 80). At twice the size the sprite covers x 20 to 220; unscaled
    // it would start at 70 and leave x 30 grey.
    EXPECT_PRED2(Near, At(120, 80), kRed);
    EXPECT_PRED2(Near, At(30, 80), kRed) << "twice as wide";
    EXPECT_PRED2(Near, At(120, 280), kGrey) << "gone from where it was";
}

// The camera viewport a 9:16 keeper sets: bars above and below on tall screens, left and right on wide.
TEST_F(WorldRender, ViewportLeavesBlackBars) {
    struct Case {
        int w, h;
        Rect viewport;
        std::vector<std::pair<int, int>> bars, picture;
        std::pair<int, int> sprite;
    };
    // The share of the height a 9:16 picture takes at full width: 0.8205 of 2340 is 1920 px,
    // leaving 210 px bars. The probe at y 205 is thus just inside the top one.
    const float tall = (1080.0f / 2340.0f) / 0.5625f;        // 0.8205
    // The other way round, the share of the width at full height: 0.75 of 1536 is 1152 px, with
    // 192 px bars at the sides.
    const float wide = 1 / ((1536.0f / 2048.0f) / 0.5625f);  // 0.75
    const Case cases[] = {
        {1080,
         2340,
         {0, (1 - tall) / 2, 1, tall},
         {{540, 100}, {540, 2240}, {5, 205}},
         {{540, 300}, {5, 1170}, {540, 2120}},
         {540, 1170}},
        {1536,
         2048,
         {(1 - wide) / 2, 0, wide, 1},
         {{100, 1024}, {1440, 1024}, {188, 5}},
         {{250, 1024}, {1300, 2040}},
         {768, 1024}},
    };
    for (const auto& c : cases) {
        SetScreen(c.w, c.h);
        ASSERT_TRUE(Load("RenderBars"));
        // Set after Load, because the camera belongs to the scene just loaded.
        Camera::Main(scene())->viewport = c.viewport;
        Paint();
        for (auto [x, y] : c.bars)
            EXPECT_PRED2(Near, At(x, y), kBlack) << c.w << "x" << c.h << " bar at " << x << "," << y;
        for (auto [x, y] : c.picture)
            EXPECT_PRED2(Near, At(x, y), kWhite) << c.w << "x" << c.h << " picture at " << x << "," << y;
        EXPECT_PRED2(Near, At(c.sprite.first, c.sprite.second), kRed)
            << c.w << "x" << c.h << ": the world is centred";
    }
}

TEST_F(WorldRender, CameraMapsScreenAndWorldBothWays) {
    SetScreen(1080, 2340);
    ASSERT_TRUE(Load("RenderBars"));
    Camera* cam = Camera::Main(scene());
    const float tall = (1080.0f / 2340.0f) / 0.5625f;
    cam->viewport = {0, (1 - tall) / 2, 1, tall};
    // Off the origin, so a mapping that left out the camera's own position would fail.
    cam->node()->SetPosition(Vec2{3, 1});
    // 1920 px show 9.6 units: 200 px a unit, centred on the camera.
    const Vec2 w = cam->ScreenToWorld({540 + 200, 1170 - 400});
    // Screen y grows downwards and world y upwards: 200 px right and 400 px up from the centre add
    // 1 and 2 units to (3, 1).
    EXPECT_NEAR(w.x, 4, 1e-3);
    EXPECT_NEAR(w.y, 3, 1e-3);
    const Vec2 back = cam->WorldToScreen(w);
    EXPECT_NEAR(back.x, 740, 1e-2);
    EXPECT_NEAR(back.y, 770, 1e-2);
}

TEST_F(WorldRender, BrokenOrMissingArtIsLoggedOnceAndNotDrawn) {
    SetScreen(540, 960);
    // Capturing starts before the scene loads, so a message counts whether loading or painting
    // logs it.
    testing_support::LogCapture log;
    ASSERT_TRUE(Load("RenderBars"));
    std::string err;
    SceneLoader loader(eng->Types(), eng->Res());
    for (const char* art : {"RenderCorrupt", "RenderBroken", "RenderNothing"})
        ASSERT_TRUE(loader.InstantiateJson(
            scene(), {{"name", art}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", art}}}}},
            nullptr, err))
            << err;
    Paint();
    // The second picture is what tests "once": a message logged per frame would give two lines.
    Paint();
    for (const char* art : {"RenderCorrupt", "RenderBroken", "RenderNothing"}) {
        int lines = 0;
        for (const auto& l : log.lines) lines += l.starts_with(std::string("sprite ") + art + ":");
        EXPECT_EQ(lines, 1) << art;
    }
    EXPECT_PRED2(Near, At(270, 480), kRed) << "the good sprite under them still draws";
    EXPECT_PRED2(Near, At(230, 440), kRed);
}

TEST_F(WorldRender, SpriteFromPixelsInMemory) {
    SetScreen(540, 960);
    ASSERT_TRUE(Load("RenderBars"));
    // 2x2: green on top, blue below, as the players' drawings come in (rows top to bottom).
    std::vector<uint8_t> px = {0, 255, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    auto* sr = scene().Find("red")->GetComponent<SpriteRenderer>();
    sr->sprite = Sprite::FromPixels(2, 2, px);
    EXPECT_EQ(sr->sprite.PixelSize(), (Vec2{2, 2}));
    sr->size = {2, 2};
    Paint();
    // The probes lie 50 px above and below the centre, clear of the line where green meets blue,
    // and would swap colours if the rows were read bottom to top.
    EXPECT_PRED2(Near, At(270, 430), kGreen);
    EXPECT_PRED2(Near, At(270, 530), kBlue);
}

TEST_F(WorldRender, WorldTextDrawsInsideItsBlock) {
    SetScreen(540, 960);
    ASSERT_TRUE(Load("RenderText"));
    Paint();
    // "大声点！" at (0, 2): px (270, 280), a 50 px line, about 200 px wide.
    EXPECT_GT(DarkIn(160, 250, 380, 310), 300);
    // The text should span about y 255 to 305, so a line that wrapped or slid up or down would
    // leave dark pixels in these strips.
    EXPECT_EQ(DarkIn(0, 0, 540, 240), 0);
    EXPECT_EQ(DarkIn(0, 320, 540, 600), 0);
}

// The world pass keeps its list of drawables while the tree stays as it is: every change that alters what
// a walk finds shows in the very next picture, and changes the list does not hold (order, Z) too.
TEST_F(WorldRender, ChangesToTheTreeShowInTheNextPicture) {
    SetScreen(540, 960);
    ASSERT_TRUE(Load("RenderSprites"));
    // This picture comes before any change, so the steps below run against a list already built.
    Paint();
    Node* red = scene().Find("red");
    Node* camera = scene().Find("Main Camera");
    // Filled in by one step and used by a later one through the lambdas' reference captures, so it
    // must outlive them both.
    Node* added = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
        int x, y;
        Rgba8 want;
    };
    // The steps share one scene and build on each other, so their order matters. Each colour
    // assumes the earlier changes: "far" shows red at (120, 680) once moved nearer, and destroying
    // it uncovers the blue sprite again.
    const Step steps[] = {
        {"a renderer enabled",
         [&] { scene().Find("hidden")->GetComponent<SpriteRenderer>()->SetEnabled(true); }, 270, 830, kRed},
        {"its node switched off", [&] { red->SetActive(false); }, 120, 280, kGrey},
        {"and on again", [&] { red->SetActive(true); }, 120, 280, kRed},
        {"a sprite added",
         [&] {
             added = scene().CreateNode("added");
             added->SetPosition(Vec2{-1.5f, 4});
             added->AddComponent<SpriteRenderer>()->sprite = Sprite::Load("RenderBlue");
         },
         120, 80, kBlue},
        {"its node put under a switched-off one",
         [&] {
             // The added node itself stays switched on; its parent's state is what must hide it.
             red->SetActive(false);
             added->SetParent(red);
         },
         120, 80, kGrey},
        {"a sorting order lowered",
         [&] { scene().Find("high")->GetComponent<SpriteRenderer>()->sortingOrder = 4; }, 420, 280, kRed},
        {"a Z moved nearer",
         [&] {
             // Its x and y are those of the probed pixel, (120, 680); Z -2 brings it in front.
             scene().Find("far")->SetPosition(Vec3{-1.5f, -2, -2});
         },
         120, 680, kRed},
        {"a node destroyed", [&] { scene().Find("far")->Destroy(); }, 120, 680, kBlue},
        {"the camera's node switched off", [&] { camera->SetActive(false); }, 20, 20, kBlack},
        {"and on", [&] { camera->SetActive(true); }, 20, 20, kGrey},
    };
    for (const Step& s : steps) {
        s.change();
        // Painted just once per change, so a list refreshed one frame late would fail.
        Paint();
        EXPECT_PRED2(Near, At(s.x, s.y), s.want) << s.what;
    }
}

}  // namespace
