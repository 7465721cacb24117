// The hint scenes: the figure acting out each level's solution, the camera on it, back and replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
        {"Tip1", 2.0f, 3.2f, true, 7.5f},        // the thorn pit
        {"Tip2", 6.0f, 8.0f, true, 10.0f},       // the paper floor
        {"Tip3", -2.5f, 8.0f, false, 7.5f},      // through the painted wall, under the hidden thorns
        {"Tip13", -1.75f, -0.65f, true, 11.5f},  // over the first lever, which would sink the sling
        {"Tip13", 3.0f, 4.05f, true, 11.5f},     // shot over the pit
        {"Tip14", -2.4f, 16.4f, false, 16.4f},   // under the stamps on foot: a jump is too slow
    };
    const float ground = -3.18f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Open(c.scene);
        bool crossed = false;
        for (int f = 0; f < 10 * 60; ++f) {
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
            EXPECT_NEAR(x, raft->Position().x, 1.48f)
                << "at " << f / 60.0 << " s";  // half the raft and the figure
        }
    }
    EXPECT_TRUE(rode);
    EXPECT_GE(man->Position().x, 9.5f);  // by the flag
}

// The hero's collider about a figure standing at p, and a prop's box about its node.
struct Box {
    float l, r, b, t;
    bool OverlapsX(const Box& o) const { return l < o.r && o.l < r; }
};
Box FigureBox(engine::Vec3 p) {
    return {p.x - 0.38f, p.x + 0.38f, p.y - 0.32f, p.y + 0.84f};
}
Box PropBox(const engine::Node& n, float w, float h) {
    const engine::Vec3 p = n.Position();
    return {p.x - w / 2, p.x + w / 2, p.y - h / 2, p.y + h / 2};
}

TEST_F(TipsTest, TheSlingHintTugsBrieflyFliesAndFindsTheWallGone) {
    Open("Tip13");
    engine::Node* pouch = Find("world/slingshot/pouch");
    engine::Node* left = Find("world/slingshot/left_band");
    engine::Node* right = Find("world/slingshot/right_band");
    engine::Node* wall = Find("world/grounds/ground1");
    engine::Node* lever = Find("world/switch1");
    ASSERT_TRUE(pouch && left && right && wall && lever);
    float drawn = 1, lastLeft = 1;
    bool drew = false, flew = false;
    for (int f = 0; f < 10 * 60; ++f) {
        Frames(1);
        const engine::Vec3 p = man->Position();
        const float l = left->LocalScale().x;
        if (l > lastLeft + 1e-4f) {  // being drawn: he sits in the pouch and goes back with it
            drew = true;
            EXPECT_LT((p.xy() - pouch->Position().xy()).Length(), 0.05f) << "at " << f / 60.0 << " s";
            EXPECT_NEAR(right->LocalScale().x - 1, 1.6f * (l - 1), 0.05f) << "the bands stretch together";
        }
        drawn = std::max(drawn, l);
        lastLeft = l;
        if (p.x > 3.0f && p.x < 4.5f) {  // over the pit: the bands have sprung back behind him
            flew = true;
            EXPECT_NEAR(l, 1, 1e-3f);
            EXPECT_NEAR(right->LocalScale().x, 1, 1e-3f);
        }
        const Box me = FigureBox(p);
        if (me.r < 8.3f) {
            EXPECT_GT(wall->LocalScale().x, 0.99f) << "the wall stays until the second lever";
        }
        if (me.r > 10.1f) {
            EXPECT_LT(wall->LocalScale().x, 0.01f) << "the wall is gone before he reaches it";
        }
        if (me.r > 8.4f) {
            EXPECT_LT(lever->LocalScale().x, 0) << "the lever flips as he walks through it";
        }
    }
    EXPECT_TRUE(drew && flew);
    // Armed (twice the rest length), yet far from the full draw that smashes into the wall.
    EXPECT_GT(drawn, 2.0f);
    EXPECT_LT(drawn, 5.0f);
}

TEST_F(TipsTest, TheStampHintWalksUnderEachStampWhileItIsUp) {
    Open("Tip14");
    engine::Node* bigs = Find("world/bigs");
    ASSERT_NE(bigs, nullptr);
    ASSERT_EQ(bigs->ChildCount(), 11);
    std::vector<bool> passed(11, false);
    float lastX = man->Position().x;
    for (int f = 0; f < 9 * 60; ++f) {
        Frames(1);
        const engine::Vec3 p = man->Position();
        const Box me = FigureBox(p);
        for (int i = 0; i < bigs->ChildCount(); ++i) {
            const Box stamp = PropBox(*bigs->Child(i), 1.2f, 4);
            if (!me.OverlapsX(stamp)) continue;
            passed[static_cast<size_t>(i)] = true;
            EXPECT_GT(stamp.b, me.t) << "flattened by big" << i << " at " << f / 60.0 << " s";
            EXPECT_GT(p.x, lastX) << "stopped under big" << i << " at " << f / 60.0 << " s";
        }
        lastX = p.x;
    }
    for (size_t i = 0; i < passed.size(); ++i) EXPECT_TRUE(passed[i]) << "big" << i;
}

TEST_F(TipsTest, TheStoneHintLeavesTheFigureOnTheLedgeAndRollsTheStoneIntoTheFlag) {
    Open("Tip15");
    engine::Node* stone = Find("world/stone");
    ASSERT_NE(stone, nullptr);
    const float r = 0.35f, ledge = 0.3f, thornsTop = -5.4f, flagLeft = 8.2f - 0.25f;
    engine::Vec2 last = stone->Position().xy();
    float lastAngle = stone->Rotation(), turned = 0, travelled = 0, restX = 0;
    bool offLedge = false;
    for (int f = 0; f < 7 * 60; ++f) {
        Frames(1);
        const engine::Vec3 p = man->Position();
        const engine::Vec2 s = stone->Position().xy();
        EXPECT_LT(FigureBox(p).r, ledge) << "he stays on the ledge";
        EXPECT_LT(FigureBox(p).r, s.x - r + 0.03f) << "he pushes the stone, never walks into it";
        if (s.x < ledge) {
            EXPECT_GE(s.y - r, -3.5f - 0.01f) << "on the ledge";
        } else if (s.x - r > ledge + 0.3f) {
            EXPECT_GE(s.y - r, thornsTop - 0.01f) << "over the thorns, at x " << s.x;
        }
        if (!offLedge && s.y < thornsTop + r + 0.01f) {  // down among the thorns
            offLedge = true;
            restX = p.x;
        }
        if (offLedge) {
            EXPECT_FLOAT_EQ(p.x, restX) << "silent once the stone is off the ledge";
        }
        travelled += (s - last).Length();
        turned += std::remainder(stone->Rotation() - lastAngle, 360.0f);
        last = s;
        lastAngle = stone->Rotation();
    }
    ASSERT_TRUE(offLedge);
    EXPECT_NEAR(stone->Position().x + r, flagLeft, 0.05f) << "it ends touching the flag";
    // Rolling, not sliding: clockwise as it goes right, a turn for each circumference.
    EXPECT_NEAR(-turned * engine::kDeg2Rad * r, travelled, 0.2f * travelled);
    // The camera went with the stone: the stone and the flag are in view.
    const float camX = cam->Position().x, half = 6.4f * 9 / 16;
    EXPECT_LT(std::fabs(camX - flagLeft), half - 0.3f);
}

TEST_F(TipsTest, TheCloudHintWaitsThenRidesTheCloudIntoTheFlag) {
    Open("Tip16");
    engine::Node* cloud = Find("world/clouds/cloud");
    ASSERT_NE(cloud, nullptr);
    const engine::Vec3 start = man->Position();
    const float cloudTop = 0.3f, slingLeft = 3.2f - 0.3f, flagRight = -2.9f + 0.25f;
    bool aboard = false;
    float offset = 0;
    for (int f = 0; f < 12 * 60; ++f) {
        Frames(1);
        const engine::Vec3 p = man->Position();
        const engine::Vec3 c = cloud->Position();
        if (f < 3 * 60) {
            EXPECT_EQ(p, start) << "waiting in silence for the cloud";
        }
        EXPECT_LT(FigureBox(p).r, slingLeft) << "he keeps out of the sling";
        if (!aboard && std::fabs(p.y - 0.32f - (c.y + cloudTop)) < 0.01f && std::fabs(p.x - c.x) < 1.55f) {
            aboard = true;
            offset = p.x - c.x;
            EXPECT_GT(f, 4 * 60) << "he jumps once the cloud has drifted close";
        }
        if (aboard) {  // riding: he goes where the cloud goes, standing on it
            EXPECT_NEAR(p.x - c.x, offset, 0.02f) << "at " << f / 60.0 << " s";
            EXPECT_NEAR(p.y - 0.32f, c.y + cloudTop, 0.01f) << "at " << f / 60.0 << " s";
        }
    }
    ASSERT_TRUE(aboard);
    EXPECT_NEAR(FigureBox(man->Position()).l, flagRight, 0.05f) << "home at the flag";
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
