// The hint scenes: the figure acting out each level's solution, the camera on it, back and replay.
#include <gtest/gtest.h>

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
    };
    const float ground = -3.18f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Open(c.scene);
        bool crossed = false;
        for (int f = 0; f < 8 * 60; ++f) {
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
