/*
 * Runs behaviours attached to level objects, built from JSON into a loaded flat level, and checks
 * where they stand after a set time. The camera's viewport sum is tested by itself, with no scene.
 * Two tests go on to the end of a level, one to see movement stop and one to see whose line the
 * win shows.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/hero/CameraFix.h"
#include "game/hero/FrameAnimation.h"
#include "game/hero/Reciprocate.h"
#include "support/GameFixture.h"

namespace {

class Behaviours : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(Load("GameFlat"));
    }
};

TEST_F(Behaviours, AFrameAnimationCountsItsChangesAndStops) {
    engine::Node* n = Build(R"({"name": "anim", "components": [
        {"type": "SpriteRenderer", "sprite": "head/init"},
        {"type": "FrameAnimation", "frames": ["head/init", "head/jump", "head/win"], "frameTime": 0.1, "frameCount": 4}]})");
    auto* anim = n->GetComponent<game::FrameAnimation>();
    std::vector<int> seen;
    // One second of frames, though the four changes take about 0.4 s: the rest would catch a
    // fifth. Only changes are noted, so the list shows the wrap from 2 to 0, and the last picture
    // stays.
    for (int i = 0; i < 60; ++i) {
        const int before = anim->frame_nob;
        Step(1.0 / 60);
        if (anim->frame_nob != before) seen.push_back(anim->FrameIndex());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_FALSE(anim->isRun);
    EXPECT_EQ(n->GetComponent<engine::SpriteRenderer>()->sprite.Path(), "head/jump");
}

TEST_F(Behaviours, ReciprocateTurnsEveryLegAndStopsWithTheLevel) {
    engine::Node* n = Build(R"({"name": "walker", "position": [0, 3], "scale": [2, 1],
        "components": [{"type": "Reciprocate", "moveDis": 2, "moveSpeed": 1}]})",
                            Find("world"));
    Step(1);
    EXPECT_NEAR(n->Position().x, 1, 0.05);
    EXPECT_GT(n->LocalScale().x, 0);
    Step(1.5);
    EXPECT_LT(n->LocalScale().x, 0);  // turned after 2 s, facing the way back
    // A leg of 2 at speed 1 takes 2 s, so at 2.5 s it is half a unit back from x = 2.
    EXPECT_NEAR(n->Position().x, 1.5, 0.05);
    W().End(game::EndType::lose, "");
    const float x = n->Position().x;
    Step(0.5);  // the lose screen comes after a second
    EXPECT_FLOAT_EQ(n->Position().x, x);
}

TEST(CameraFixViewport, BarsOnTallAndWideScreens) {
    // Starts at a value that no case expects, so a match left unset would show.
    float match = -2;
    engine::Rect tall = game::CameraFix::ViewportFor({1080, 2340}, match);
    // The picture is kept at 9:16. A width of 1080 needs 1920 of the 2340 in height, which is
    // 0.8205, with the rest split above and below.
    EXPECT_NEAR(tall.h, 0.8205f, 1e-4);
    EXPECT_NEAR(tall.y, (1 - 0.8205f) / 2, 1e-4);
    EXPECT_EQ(match, 0);
    engine::Rect wide = game::CameraFix::ViewportFor({1536, 2048}, match);
    // A height of 2048 needs 1152 of the 1536 in width, which is 0.75, leaving 0.125 on each side.
    EXPECT_NEAR(wide.w, 0.75f, 1e-4);
    EXPECT_NEAR(wide.x, 0.125f, 1e-4);
    EXPECT_EQ(match, 1);
    engine::Rect exact = game::CameraFix::ViewportFor({540, 960}, match);
    EXPECT_EQ(exact, (engine::Rect{0, 0, 1, 1}));
    EXPECT_EQ(match, -1);
}

// A thing of the level's that reaches the goal wins it for the hero, with his line, not the lose line the
// level set at its start.
TEST_F(Behaviours, AThingThatTouchesTheGoalWinsWithTheHerosLine) {
    Hero().win_str = "球替我拿到了旗子～";
    game::Globe::strInfo = "对不起，是我天真！";
    Build(
        R"({"name": "goal", "tag": "win", "position": [3, -2], "components": [{"type": "BoxCollider", "size": [2, 0.4]}]})",
        Find("world"));
    Build(R"({"name": "ball", "position": [3, 0], "components": [{"type": "Body", "bodyType": "Dynamic"},
        {"type": "CircleCollider", "radius": 0.2}, {"type": "TriggerWin"}]})",
          Find("world"));
    // The goal's top is at -1.8, so the ball of radius 0.2 touches it after falling 1.6. The line
    // changes at the touch, and the win screen follows within the next second.
    Step(1.5);
    EXPECT_EQ(game::Globe::strInfo, "球替我拿到了旗子～");
    Step(1);
    EXPECT_EQ(Active(), "Win");
}

}  // namespace
