// The hint scenes: the figure acting out each level's solution, the camera on it, back and replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Rms.h"
#include "game/hints/Tips.h"
#include "paint_GameFixture.h"
#include "support/EngineFixture.h"

namespace {

using game::Tips;

class TipsTest : public paint_test::GameTest {
protected:
    // Loads a hint scene; `before` runs between loading and the first frame (when Tips starts).
    void Open(const std::string& name, const std::function<void(Tips&)>& before = {}) {
        ASSERT_TRUE(Load(name));
        tips = scene().FindComponent<Tips>();
        ASSERT_NE(tips, nullptr);
        if (before) before(*tips);
        Frames(1);
        man = Find("man");
        cam = engine::Camera::Main(scene())->node();
    }
    bool Active(const std::string& path) {
        engine::Node* n = Find(path);
        return n && n->ActiveInHierarchy();
    }
    int Loads(const std::string& name) {
        const auto& h = eng->Scenes().History();
        return static_cast<int>(std::count(h.begin(), h.end(), name));
    }
    Tips* tips = nullptr;
    engine::Node* man = nullptr;
    engine::Node* cam = nullptr;
};

TEST_F(TipsTest, BackGoesStraightToTheLevelThatWasPlayed) {
    struct Case {
        const char* played;
        const char* expect;
    };
    for (const Case& c : {Case{"Level2", "Level2"}, Case{"", "Level1"}}) {
        SCOPED_TRACE(c.played);
        game::Globe::sceneName = c.played;
        Open("Tip1");
        Tap("bts/back");
        EXPECT_EQ(SceneName(), c.expect) << "no delay, no loader lock";
    }
}

TEST_F(TipsTest, PlayShowsAfterTheEndTimeAndPlaysTheHintAgain) {
    Open("Tip1");
    ASSERT_EQ(tips->endTime, 6);
    Step(5.8);
    EXPECT_FALSE(Active("bts/play"));
    Step(0.3);
    ASSERT_TRUE(Active("bts/play"));
    Tap("bts/play");
    EXPECT_FALSE(Active("bts/play")) << "hidden at once";
    EXPECT_EQ(Loads("Tip1"), 1);
    Step(0.25);
    EXPECT_EQ(Loads("Tip1"), 2);
    EXPECT_FALSE(Active("bts/play")) << "the replay starts over";
}

TEST_F(TipsTest, WithNoEndTimeThereIsNoReplayButBackStillWorks) {
    game::Globe::sceneName = "Level3";
    Open("Tip3", [](Tips& t) { t.endTime = 0; });
    Step(20);
    EXPECT_FALSE(Active("bts/play"));
    Tap("bts/back");
    EXPECT_EQ(SceneName(), "Level3");
}

TEST_F(TipsTest, TheCameraKeepsItsDistanceToTheFigureUnlessToldNotTo) {
    for (bool follow : {true, false}) {
        SCOPED_TRACE(follow ? "following" : "still");
        Open("Tip1", [follow](Tips& t) { t.withMan = follow; });
        const float camX0 = cam->Position().x, offset = camX0 - man->Position().x;
        const float camY0 = cam->Position().y;
        Step(3);
        ASSERT_GT(man->Position().x, 1.0f) << "the figure walks";
        if (follow)
            EXPECT_NEAR(cam->Position().x - man->Position().x, offset, 1e-4);
        else
            EXPECT_FLOAT_EQ(cam->Position().x, camX0);
        EXPECT_FLOAT_EQ(cam->Position().y, camY0);
    }
}

TEST_F(TipsTest, TheFiguresWearTheChosenHead) {
    SaveDrawing(1, "init.png", paint_test::Filled(128, 128, 90, 10, 200));
    game::Rms::Record("head_folder", 1);
    Open("Tip2", [this](Tips&) {
        scene().CreateNode("man1")->AddComponent<engine::SpriteRenderer>()->sprite =
            engine::Sprite::Load("head/init");
    });
    for (const char* path : {"man/head/init", "man1"}) {
        const auto& sp = Find(path)->GetComponent<engine::SpriteRenderer>()->sprite;
        ASSERT_TRUE(sp.Source()) << path;
        EXPECT_EQ(sp.Source()->GetKind(), engine::SpriteSource::Kind::Pixels) << path;
    }
    // The backdrop is up behind everything.
    const auto* bc = Find("world/bc")->GetComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(Active("world/bc"));
    EXPECT_EQ(bc->sprite.Path(), Tips::kBackground);
    EXPECT_EQ(bc->size, (engine::Vec2{31, 20}));
}

TEST_F(TipsTest, EachHintActsOutItsLevelsSolution) {
    // Where the figure must be in the air (over a pit, paper, ...) or must stay on the ground, and how
    // far it must get: the level's own danger and flag.
    struct Case {
        const char* scene;
        float from, to;  // a stretch of the way
        bool airborne;   // over it the figure is in the air (true) or never leaves the ground (false)
        float reach;     // it ends at least this far right, by its level's flag
    };
    const Case cases[] = {
        {"Tip1", 2.0f, 3.2f, true, 7.5f},    // the thorn pit
        {"Tip2", 6.0f, 8.0f, true, 10.0f},   // the paper floor
        {"Tip3", -2.5f, 8.0f, false, 7.5f},  // through the painted wall, under the hidden thorns
        {"Tip4", -2.5f, 7.0f, false, 7.0f},  // under the apple tree: a jump meets the apple
        {"Tip5", -2.5f, 6.8f, false, 6.8f},  // into the hen, never over her, and into the coop
        {"Tip6", -2.5f, 9.0f, false, 9.0f},  // over the bridge and into the coop
        {"Tip8", 0.0f, 5.2f, true, 5.3f},    // from the perch to the coop at the hen's feet
    };
    const float ground = -3.18f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Open(c.scene);
        bool crossed = false;
        // The film is over by the time the replay button shows.
        for (int f = 0; f < tips->endTime * 60; ++f) {
            Frames(1);
            const engine::Vec3 p = man->Position();
            EXPECT_GE(p.y, ground - 1e-3f) << "never below the ground, at x " << p.x;
            if (p.x > c.from && p.x < c.to) {
                crossed = true;
                if (c.airborne)
                    EXPECT_GT(p.y, ground + 0.2f) << "in the air at x " << p.x;
                else
                    EXPECT_NEAR(p.y, ground, 1e-3f) << "on the ground at x " << p.x;
            }
        }
        EXPECT_TRUE(crossed);
        EXPECT_GE(man->Position().x, c.reach);
    }
}

TEST_F(TipsTest, TheRaftHintCrossesOnlyOnTheRaft) {
    Open("Tip7");
    engine::Node* raft = Find("raft");
    ASSERT_NE(raft, nullptr);
    bool rode = false;
    for (int f = 0; f < 11 * 60; ++f) {
        Frames(1);
        const float x = man->Position().x;
        if (x > 0.5f && x < 6.5f) {  // over the pit: on the raft
            rode = true;
            EXPECT_NEAR(x, raft->Position().x, 1.48f) << "at " << f / 60.0 << " s";  // half the raft and the figure
        }
    }
    EXPECT_TRUE(rode);
    EXPECT_GE(man->Position().x, 9.5f);  // by the flag
}

TEST_F(TipsTest, TheAppleFallsBehindTheFigureThatNeverStops) {
    Open("Tip4");
    engine::Node* apple = Find("apple");
    ASSERT_NE(apple, nullptr);
    const float headTop = -2.2f;  // lower than this the apple would hit him
    float lowest = apple->Position().y, last = man->Position().x;
    for (int f = 0; f < tips->endTime * 60 && man->Position().x < 7.0f; ++f) {
        Frames(1);
        const float x = man->Position().x, ay = apple->Position().y;
        EXPECT_GT(x - last, 0.02f) << "no pause, at " << f / 60.0 << " s";
        last = x;
        lowest = std::min(lowest, ay);
        if (ay < headTop) {
            EXPECT_GT(x - apple->Position().x, 0.5f) << "the apple comes down behind him";
        }
    }
    EXPECT_GE(man->Position().x, 7.0f);
    EXPECT_LT(lowest, -3.2f) << "the apple really falls, to the ground";
}

TEST_F(TipsTest, TheFigurePushesTheHenHomeAndFollowsHerIn) {
    struct Case {
        const char* scene;
        const char* coop;  // the node that carries the coop
        bool moving;       // the coop goes to and fro until he steps in
    };
    for (const Case& c : {Case{"Tip5", "coop_cart", true}, Case{"Tip6", "coop_stand", false}}) {
        SCOPED_TRACE(c.scene);
        Open(c.scene);
        engine::Node* hen = Find("hen");
        engine::Node* coop = Find(c.coop);
        ASSERT_TRUE(hen && coop);
        float bounce = 1, lastCoop = coop->Position().x;
        bool movedLate = false, in = false;
        for (int f = 0; f < tips->endTime * 60; ++f) {
            Frames(1);
            const float x = man->Position().x, cx = coop->Position().x;
            // Half the figure and half the hen: never over or through her.
            EXPECT_LE(x, hen->Position().x - 0.65f) << "at " << f / 60.0 << " s";
            bounce = std::max(bounce, hen->LocalScale().y);
            const bool moved = std::abs(cx - lastCoop) > 1e-4f;
            lastCoop = cx;
            if (in) {
                EXPECT_FALSE(moved) << "the coop stops once he is in";
            }
            if (moved && cx - x < 1.0f) movedLate = true;
            in = in || x >= cx - 0.01f;
        }
        EXPECT_GT(bounce, 1.1f) << "the hen bounces when he bumps her";
        EXPECT_TRUE(in);
        EXPECT_EQ(movedLate, c.moving);
        const float cx = coop->Position().x, hx = hen->Position().x;
        EXPECT_NEAR(man->Position().x, cx, 0.02f);
        EXPECT_GE(hx, cx) << "the hen is under the roof";
        EXPECT_LE(hx, cx + 0.75f) << "and stopped by its back wall";
    }
}

TEST_F(TipsTest, TheBridgeHoldsUnderTheFigureThatSetsOffAtOnce) {
    Open("Tip6");
    std::vector<engine::Node*> pieces;
    for (int i = 1; i <= 4; ++i) {
        pieces.push_back(Find("ground" + std::to_string(i)));
        ASSERT_NE(pieces.back(), nullptr);
    }
    std::vector<float> was;
    for (auto* p : pieces) was.push_back(p->Position().x);
    Step(0.2);
    EXPECT_GT(man->Position().x, -2.3f) << "off at once";
    bool crossed = false;
    for (int f = 0; f < tips->endTime * 60; ++f) {
        Frames(1);
        const float x = man->Position().x;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const float px = pieces[i]->Position().x;
            // Half a piece and half the figure: he stands on it.
            if (std::abs(px - x) <= 1.05f) {
                EXPECT_FLOAT_EQ(px, was[i]) << "the piece under him keeps still";
            }
            was[i] = px;
        }
        if (x < -1.9f || x > 4.1f) continue;  // over solid ground
        crossed = true;
        const bool onAPiece = std::any_of(pieces.begin(), pieces.end(), [x](engine::Node* p) {
            return std::abs(p->Position().x - x) <= 1.05f && p->Position().y > -3.8f;
        });
        EXPECT_TRUE(onAPiece) << "over the pit at x " << x;
    }
    EXPECT_TRUE(crossed);
}

TEST_F(TipsTest, TheHenFliesTheFigureHomeInOneLongHop) {
    Open("Tip8");
    engine::Node* fly = Find("fly");
    engine::Node* stand = Find("stand");
    engine::Node* coop = Find("coop");
    ASSERT_TRUE(fly && stand && coop);
    auto alpha = [](engine::Node* n) { return n->GetComponent<engine::SpriteRenderer>()->color.a; };
    const float ground = -3.18f, swap = 1.5f;  // where the level swaps the coop's ground for the thorns
    float top = ground, leftPerch = -1, landed = -1;
    for (int f = 0; f < tips->endTime * 60 && landed < 0; ++f) {
        Frames(1);
        const double t = f / 60.0;
        const engine::Vec3 p = man->Position();
        if (p.y < ground + 1e-3f) {  // on his feet: short of the swap, or home
            if (std::abs(p.x - coop->Position().x) < 1e-3f) {
                landed = t;
            } else {
                EXPECT_LT(p.x, swap - 0.3f) << "he never walks up to the swap";
            }
            continue;
        }
        if (p.x <= 0.31f) continue;  // jumping up to the perch
        // Off the perch: at the flying hen's feet.
        if (leftPerch < 0) leftPerch = t;
        const engine::Vec3 h = fly->Position();
        EXPECT_NEAR(p.x, h.x, 1e-3f) << t;
        EXPECT_NEAR(p.y, h.y - 0.98f, 1e-3f) << t;
        EXPECT_FLOAT_EQ(alpha(fly), 1) << "she flies";
        EXPECT_FLOAT_EQ(alpha(stand), 0);
        top = std::max(top, p.y);
    }
    ASSERT_GT(leftPerch, 0);
    ASSERT_GT(landed, 0);
    EXPECT_NEAR(landed - leftPerch, 10, 0.2) << "the hop takes 10 s";
    EXPECT_GT(top, 2.0f) << "high over the ground";
}

TEST_F(TipsTest, APathRestartsFromWhereItsNodeStands) {
    Open("Tip3");
    Step(5);
    const float end = man->Position().x;
    testing_support::LogCapture log;
    tips->ReStartPath(1);
    Step(5);
    EXPECT_TRUE(log.Has("re path id:1"));
    EXPECT_GT(man->Position().x, end + 5) << "the whole way again, from its end";
    tips->ReStartPath(7);
    EXPECT_TRUE(log.Has("get tweenPath=null"));
}

}  // namespace
