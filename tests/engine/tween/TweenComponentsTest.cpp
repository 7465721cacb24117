/*
 * Checks the components that run tweens from scene data: paths through waypoints and single scene
 * tweens. The tests load a scene, let a frame pass so that the components start and create their
 * tweens, then step time and compare where the named nodes stand. Play, Pause, Restart, Kill and
 * Complete are called on the component, which passes them to its current run. The last test feeds
 * JSON straight to the scene loader to check its error text.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "TweenFixture.h"
#include "engine/io/SceneLoader.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/SceneTween.h"

using engine::Node;
using engine::PathTween;
using engine::SceneTween;
using engine::Vec2;

namespace tween_test {
namespace {

class TweenComponents : public TweenTest {
protected:
    // Skips the blank scene that TweenTest would make, because most tests here load their own.
    void SetUp() override { EngineTest::SetUp(); }
    // The name must exist in the loaded scene, since the result of Find is used at once.
    Vec2 At(const char* name) { return scene().Find(name)->Position().xy(); }
    template <class T>
    T* On(const char* name) {
        return scene().Find(name)->GetComponent<T>();
    }
    void ExpectAt(const char* name, Vec2 p, const char* when) {
        EXPECT_NEAR(At(name).x, p.x, 1e-3f) << name << " " << when;
        EXPECT_NEAR(At(name).y, p.y, 1e-3f) << name << " " << when;
    }
};

TEST_F(TweenComponents, APathTweenFollowsItsWaypoints) {
    ASSERT_TRUE(Load("TweenPaths"));
    auto* path = PathTween::Find(scene(), "1");
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(scene().FindComponents<PathTween>(true).size(), 3u);
    EXPECT_EQ(PathTween::Find(scene(), "9"), nullptr);
    int done = 0;
    path->SetOnComplete([&] { ++done; });
    Frames(1);  // the components start and their paths are made
    // The starting frame does not move the node, so time counts from here. The man covers 4 units
    // in 2 s, right and then up: 0.5 s is 1 unit along, and 1.5 s is 3 units, one past the corner.
    Step(0.5);
    ExpectAt("man", {1, 0}, "after 0.5 s");
    Step(1);
    ExpectAt("man", {2, 1}, "after 1.5 s");
    EXPECT_TRUE(path->IsPlaying());
    Step(0.5);
    ExpectAt("man", {2, 2}, "at the end");
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(path->IsPlaying());
}

TEST_F(TweenComponents, APathRestartsFromWhereTheNodeStandsOrFromItsStart) {
    ASSERT_TRUE(Load("TweenPaths"));
    auto* path = PathTween::Find(scene(), "1");
    Frames(1);
    Step(2);
    Node* man = scene().Find("man");
    man->SetPosition(Vec2{5, 5});
    // Passing true makes the node's present place the new start, so the same shape now runs from
    // (5, 5) to (7, 7).
    path->Restart(true);
    Step(1);
    ExpectAt("man", {7, 5}, "re-based, after 1 s");
    Step(1);
    ExpectAt("man", {7, 7}, "re-based, at the end");
    // Without re-basing it goes back to where the last run began.
    man->SetPosition(Vec2{0, -3});
    path->Restart();
    // No frame has run since Restart, so the node must be put back within the call itself.
    ExpectAt("man", {5, 5}, "restarted");
    Step(1);
    ExpectAt("man", {7, 5}, "restarted, after 1 s");
}

TEST_F(TweenComponents, ARelativeClosedPathWaitsToBePlayedAndComesHome) {
    ASSERT_TRUE(Load("TweenPaths"));
    auto* ant = PathTween::Find(scene(), "2");
    Step(1);
    ExpectAt("ant", {1, 1}, "before Play");
    EXPECT_FALSE(ant->IsPlaying());
    ant->Play();
    // Around a right triangle of legs 1, 2 + sqrt 2 long, in 3 s.
    Step(0.5);
    // The perimeter is about 3.41, so 0.5 s covers about 0.57 and the ant is still on its first
    // leg of length 1.
    const float along = 0.5f / 3 * (2 + std::sqrt(2.0f));
    ExpectAt("ant", {1 + along, 1}, "after 0.5 s");
    ant->Pause();
    Step(1);
    ExpectAt("ant", {1 + along, 1}, "paused");
    ant->Play();
    // Only 2.5 s remain, since the paused second does not count; 3 s is enough to close the path.
    Step(3);
    ExpectAt("ant", {1, 1}, "home again");
}

TEST_F(TweenComponents, ACurvedPathPassesThroughItsWaypointsAndYoyos) {
    ASSERT_TRUE(Load("TweenPaths"));
    Frames(1);
    // Starts far above any real distance so that the first sample replaces it. Frames need not
    // fall exactly on the waypoint, hence the 0.05 allowed below.
    float nearest = 1e9f;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        nearest = std::min(nearest, Vec2::Distance(At("car"), {2, 1}));
    }
    EXPECT_LT(nearest, 0.05f);
    ExpectAt("car", {4, 0}, "after one loop");
    Step(1);
    ExpectAt("car", {0, 0}, "back again");
}

TEST_F(TweenComponents, ACopiedPathRunsOnItsOwn) {
    ASSERT_TRUE(Load("TweenPaths"));
    Node* man = scene().Find("man");
    // Copied before the first frame, so the original and the copy each create a tween of their own
    // when they start.
    Node* copy = scene().Instantiate(*man);
    copy->SetPosition(Vec2{0, -5});
    Frames(1);
    auto* mine = man->GetComponent<PathTween>();
    auto* theirs = copy->GetComponent<PathTween>();
    EXPECT_FALSE(mine->Handle() == theirs->Handle());
    theirs->Kill();
    Step(1);
    ExpectAt("man", {2, 0}, "after 1 s");
    EXPECT_NEAR(copy->Position().y, -5, 1e-6f);
}

TEST_F(TweenComponents, ASceneTweenPlaysWhenItStartsAndCanBeKilled) {
    ASSERT_TRUE(Load("TweenScene"));
    auto* drift = On<SceneTween>("bar");
    Frames(1);
    Step(1);
    ExpectAt("bar", {2, 0}, "after 1 s");
    EXPECT_TRUE(drift->IsPlaying());
    // Returns how many tweens were killed; the component must then notice that its run is gone.
    EXPECT_EQ(engine::Tween::KillById("drift"), 1);
    Step(1);
    ExpectAt("bar", {2, 0}, "killed");
    EXPECT_FALSE(drift->IsPlaying());
    // Played again, it makes a new run from where the bar stopped.
    drift->Play();
    Step(1);
    ExpectAt("bar", {3, 0}, "played again");
    drift->Restart();
    // Goes back to x = 2, where the second run began, not to where the bar first stood.
    ExpectAt("bar", {2, 0}, "restarted");
    drift->Kill();
    EXPECT_FALSE(drift->IsPlaying());
}

TEST_F(TweenComponents, SceneTweensOfColourScaleAndRotation) {
    ASSERT_TRUE(Load("TweenScene"));
    auto* tint = On<Tint>("heart");
    auto* fade = On<SceneTween>("heart");
    Node* pop = scene().Find("pop");
    Frames(1);
    // "from": the scale jumps to the given value at once and grows back after the delay.
    EXPECT_NEAR(pop->LocalScale().x, 0, 1e-6f);
    Step(0.25);
    EXPECT_NEAR(tint->color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(pop->LocalScale().x, 0, 1e-6f);
    Step(0.25);
    EXPECT_NEAR(tint->color.a, 0, 1e-3f);
    // Paused at the turn, where alpha is 0: had the tween run on, alpha would have risen by the
    // next check. After Play it climbs back to 0.5 in 0.25 s.
    fade->Pause();
    Step(0.5);
    EXPECT_NEAR(tint->color.a, 0, 1e-3f);
    EXPECT_NEAR(pop->LocalScale().x, 0.5f, 1e-3f);
    fade->Play();
    Step(0.25);
    EXPECT_NEAR(tint->color.a, 0.5f, 1e-3f);

    auto* wheel = On<SceneTween>("wheel");
    Node* w = scene().Find("wheel");
    Step(0.5);
    EXPECT_EQ(w->LocalRotation(), 0);
    wheel->Play();
    Step(0.5);
    // Rotation is not wrapped, so one full turn reads -360 rather than 0, and Complete goes on to
    // -720.
    EXPECT_NEAR(w->LocalRotation(), -360, 1e-2f);
    wheel->Complete();
    EXPECT_NEAR(w->LocalRotation(), -720, 1e-4f);
}

TEST_F(TweenComponents, UnknownNamesInSceneDataAreClearErrors) {
    // Needed here because SetUp makes no scene and this test loads none.
    Blank();
    engine::SceneLoader loader(eng->Types(), eng->Res());
    std::string err;
    const auto bad = nlohmann::json::parse(
        R"({"name": "n", "components": [{"type": "SceneTween", "ease": "Quadratic"}]})");
    EXPECT_EQ(loader.InstantiateJson(scene(), bad, nullptr, err), nullptr);
    // The message has to name the component and field, and also list valid names such as OutQuad.
    EXPECT_NE(err.find("SceneTween.ease"), std::string::npos) << err;
    EXPECT_NE(err.find("OutQuad"), std::string::npos) << err;
    const auto good = nlohmann::json::parse(
        R"({"name": "m", "components": [{"type": "PathTween", "pathType": "CatmullRom", "loopType": "Incremental",
            "ease": "OutBounce", "autoPlay": false}]})");
    EXPECT_NE(loader.InstantiateJson(scene(), good, nullptr, err), nullptr) << err;
}

}  // namespace
}  // namespace tween_test
