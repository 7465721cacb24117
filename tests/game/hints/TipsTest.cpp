// The hint scenes: the figure acting out each level's solution, the camera on it, back and replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Rms.h"
#include "game/hints/Tips.h"
#include "support/EngineFixture.h"
#include "support/PaintFixture.h"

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
    // The figure's outline: the hero's collider, from his feet to the top of his head.
    engine::Rect Figure() const {
        const engine::Vec3 p = man->Position();
        return {p.x - 0.38f, p.y - kFeet, 0.76f, 1.16f};
    }
    engine::Rect Drawn(const std::string& path) {
        engine::Node* n = Find(path);
        EXPECT_NE(n, nullptr) << path;
        auto* sr = n ? n->GetComponentInChildren<engine::SpriteRenderer>() : nullptr;
        return sr ? sr->WorldBounds() : engine::Rect{};
    }
    static constexpr float kFeet = 0.32f;  // from the figure's origin down to its soles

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
    // A second figure with a sprite of its own, and one shaped like the first (a head with its faces).
    for (const char* face : {"man1", "man1/head/init"}) {
        SCOPED_TRACE(face);
        Open("Tip2", [this, face](Tips&) {
            engine::Node* man1 = scene().CreateNode("man1");
            engine::Node* f = std::string(face) == "man1"
                                  ? man1
                                  : scene().CreateNode("init", scene().CreateNode("head", man1));
            f->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::Load("head/init");
        });
        for (const char* path : {"man/head/init", face}) {
            const auto& sp = Find(path)->GetComponent<engine::SpriteRenderer>()->sprite;
            ASSERT_TRUE(sp.Source()) << path;
            EXPECT_EQ(sp.Source()->GetKind(), engine::SpriteSource::Kind::Pixels) << path;
        }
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
        {"Tip1", 2.0f, 3.2f, true, 7.3f},        // the thorn pit
        {"Tip2", 6.0f, 8.0f, true, 9.8f},        // the paper floor
        {"Tip3", -2.5f, 8.0f, false, 7.5f},      // through the painted wall, under the hidden thorns
        {"Tip13", -1.75f, -0.65f, true, 11.5f},  // over the first lever, which would sink the sling
        {"Tip13", 3.0f, 4.05f, true, 11.5f},     // shot over the pit
        {"Tip14", -2.4f, 16.4f, false, 16.4f},   // under the stamps on foot: a jump is too slow
        {"Tip10", -0.5f, 7.5f, false, 8.0f},     // over the glass bridge: a jump would break it
        {"Tip4", -2.5f, 7.0f, false, 7.0f},      // under the apple tree: a jump meets the apple
        {"Tip5", -2.5f, 6.8f, false, 6.8f},      // into the hen, never over her, and into the coop
        {"Tip6", -2.5f, 9.0f, false, 9.0f},      // over the bridge and into the coop
        {"Tip8", 0.0f, 5.2f, true, 5.3f},        // from the perch to the coop at the hen's feet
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
    for (int f = 0; f < tips->endTime * 60; ++f) {
        Frames(1);
        const float x = man->Position().x;
        if (x - 0.38f > 0.5f && x + 0.38f < 6.5f) {  // clear of both banks: on the raft
            rode = true;
            EXPECT_NEAR(x, raft->Position().x, 1.2f + 0.38f)
                << "at " << f / 60.0 << " s";  // half the raft and half the figure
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
    engine::Node* lever = Find("world/grounds/switch1");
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
    engine::Node* bigs = Find("world/grounds/bigs");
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

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(TipsTest, TheHintsOverThornsNeverTouchOneAndLandByTheFlag) {
    // Everything tagged "die" is what kills the hero in the level, drawn where it is at that frame.
    struct Case {
        const char* scene;
        const char* landing;  // the ground the figure ends standing on
        const char* flag;
        float seconds;
    };
    const Case cases[] = {
        {"Tip9", "island", "flag", 10},
        {"Tip10", "ground2", "flag", 5},
        {"Tip11", "ground2", "flag", 4},
        {"Tip12", "target", "target/goal/flag", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Open(c.scene);
        const auto dangers = scene().FindAllWithTag("die");
        ASSERT_FALSE(dangers.empty());
        for (int f = 0; f < static_cast<int>(c.seconds * 60); ++f) {
            Frames(1);
            for (engine::Node* d : dangers)
                for (auto* sr : d->GetComponentsInChildren<engine::SpriteRenderer>())
                    ASSERT_FALSE(Overlap(Figure(), sr->WorldBounds()))
                        << sr->node()->name << " of " << d->name << " at " << f / 60.0 << " s";
        }
        const engine::Rect ground = Drawn(c.landing), figure = Figure();
        EXPECT_NEAR(figure.y, ground.y + ground.h, 0.02f) << "standing on " << c.landing;
        EXPECT_GE(figure.x, ground.x);
        EXPECT_LE(figure.x + figure.w, ground.x + ground.w);
        EXPECT_LT(std::abs(man->Position().x - Find(c.flag)->Position().x), 1.0f) << "by the flag";
    }
}

TEST_F(TipsTest, TheFlyingHintsWaitForTheCloudToGoAndDropBeforeTheyFlap) {
    // The flapping hero can do nothing standing, and a shout lifts him only while he falls.
    for (const char* name : {"Tip9", "Tip12"}) {
        SCOPED_TRACE(name);
        Open(name);
        engine::Node* cloud = Find("cloud");
        ASSERT_NE(cloud, nullptr);
        const engine::Vec3 start = man->Position();
        float lowestBeforeMoving = start.y, lastY = start.y;
        bool moved = false, falling = false;
        int flaps = 0;
        for (int f = 0; f < 11 * 60; ++f) {
            Frames(1);
            const engine::Vec3 p = man->Position();
            if (cloud->LocalScale().y >= 0.95f) {  // not yet shrinking
                EXPECT_NEAR(p.y, start.y, 1e-3f) << "on the cloud at " << f / 60.0 << " s";
                EXPECT_NEAR(p.x, start.x, 1e-3f) << "on the cloud at " << f / 60.0 << " s";
            }
            if (!moved) lowestBeforeMoving = std::min(lowestBeforeMoving, p.y);
            moved = moved || p.x > start.x + 0.05f;
            if (falling && p.y > lastY + 1e-3f) ++flaps;
            if (p.y < lastY - 1e-3f)
                falling = true;
            else if (p.y > lastY + 1e-3f)
                falling = false;
            lastY = p.y;
        }
        EXPECT_TRUE(moved);
        EXPECT_LT(lowestBeforeMoving, start.y - 0.5f) << "he drops before he flies";
        EXPECT_GE(flaps, 5) << "short bursts, one after another";
    }
}

TEST_F(TipsTest, TheMushroomHintWalksOffTheEdgeAndBouncesOffTheSquashedMushroom) {
    Open("Tip11");
    const engine::Rect ledge = Drawn("ground1");
    engine::Node* mushroom = Find("mushroom");
    ASSERT_NE(mushroom, nullptr);
    const float startY = man->Position().y;
    float lowest = startY, squashAtLowest = 1, xAtLowest = 0;
    engine::Rect capAtLowest{};
    for (int f = 0; f < 4 * 60; ++f) {
        Frames(1);
        const engine::Rect fig = Figure();
        if (fig.x < ledge.x + ledge.w) {  // on the ledge: no jump into the roof, no drop before the edge
            EXPECT_NEAR(man->Position().y, startY, 1e-3f) << "at x " << man->Position().x;
        }
        if (man->Position().y < lowest) {
            lowest = man->Position().y;
            xAtLowest = man->Position().x;
            squashAtLowest = mushroom->LocalScale().y;
            capAtLowest = Drawn("mushroom");
        }
    }
    EXPECT_NEAR(lowest - kFeet, capAtLowest.y + capAtLowest.h, 0.02f) << "down onto the cap";
    EXPECT_GT(xAtLowest, capAtLowest.x);
    EXPECT_LT(xAtLowest, capAtLowest.x + capAtLowest.w);
    EXPECT_GT(man->Position().x, capAtLowest.x + capAtLowest.w) << "thrown on, over the pit";
    EXPECT_LT(squashAtLowest, 0.9f) << "the mushroom gives under him";
}

TEST_F(TipsTest, TheCheatingHintFliesOverThePillarAndTheIslandRunsBeforeItLands) {
    Open("Tip12");
    engine::Node* island = Find("target");
    ASSERT_NE(island, nullptr);
    const float islandX0 = island->Position().x;
    bool passed = false, neared = false;
    for (int f = 0; f < 11 * 60; ++f) {
        Frames(1);
        const engine::Rect fig = Figure(), tip = Drawn("ground4/tip");
        if (fig.x < tip.x + tip.w && tip.x < fig.x + fig.w) {
            passed = true;
            EXPECT_GT(tip.y + tip.h, -3.0f) << "the pillar is up by the time he is over it";
            EXPECT_GT(fig.y, tip.y + tip.h + 0.3f) << "well above its thorns";
        }
        if (man->Position().x > islandX0 - 2) {  // where the level's runaway trigger stands
            neared = true;
            EXPECT_GT(island->Position().x, islandX0 + 4.5f) << "it has run off";
        }
    }
    EXPECT_TRUE(passed);
    EXPECT_TRUE(neared);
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
    Step(0.7);  // the hero hears nothing for the level's first half second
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
