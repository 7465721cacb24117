/*
 * Checks when nodes and their components are woken, started, updated, disabled and destroyed, and
 * in what order. Probe components write lines such as "a.Awake" into one shared list; a test loads
 * a scene, changes something or runs frames, then compares the list. Take empties the list as it
 * returns it, so a check sees just what happened since the last one, and a bare Take() throws away
 * events that don't matter to the test.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "support/EngineFixture.h"
#include "support/Probe.h"

using namespace engine;
using probe::Events;
using probe::Probe;

namespace {

class Lifecycle : public testing_support::EngineTest {
protected:
    void RegisterTypes(Registry& reg) override { probe::Register(reg); }
    void SetUp() override {
        EngineTest::SetUp();
        // The list outlives a single test, so what an earlier one left behind has to go.
        Events().clear();
    }
    std::vector<std::string> Take() { return std::exchange(Events(), {}); }
};

using V = std::vector<std::string>;

TEST_F(Lifecycle, AwakeAndEnableOnLoadOnlyForActiveNodesInTreeOrder) {
    ASSERT_TRUE(Load("CoreLifecycle"));
    EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable", "a1.Awake", "a1.OnEnable"}));
}

TEST_F(Lifecycle, StartBeforeFirstUpdateAndFixedStepsEveryTwentyMilliseconds) {
    ASSERT_TRUE(Load("CoreLifecycle"));
    Take();
    Frames(1);  // t = 1/60: no physics step is due yet
    // Both Start calls come before the first Update, not each node's Start right before its own.
    EXPECT_EQ(Take(), (V{"a.Start", "a1.Start", "a.Update", "a.LateUpdate"}));
    Frames(1);  // t = 2/60 > 0.02: one step
    EXPECT_EQ(Take(), (V{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    // Over one second of game time exactly 50 fixed steps run.
    Frames(58);
    int fixed = 0;
    for (auto& e : Take()) fixed += e == "a.FixedUpdate";
    // One of the 50 steps ran in the second frame and was already taken, which leaves 49.
    EXPECT_EQ(fixed, 49);
}

TEST_F(Lifecycle, ActivatingLateWakesOnceAndStartsNextFrame) {
    ASSERT_TRUE(Load("CoreLifecycle"));
    Frames(1);
    Take();
    Node* b = scene().Find("b");
    b->SetActive(true);
    // Awake and OnEnable run inside SetActive, with no frame in between; Start waits for the next
    // frame.
    EXPECT_EQ(Take(), (V{"b.Awake", "b.OnEnable"}));
    b->SetActive(false);
    b->SetActive(true);
    // Awake isn't repeated when a node is activated again.
    EXPECT_EQ(Take(), (V{"b.OnDisable", "b.OnEnable"}));
    Frames(1);
    auto e = Take();
    EXPECT_NE(std::find(e.begin(), e.end(), "b.Start"), e.end());
}

TEST_F(Lifecycle, DisabledBehaviourGetsNoUpdates) {
    ASSERT_TRUE(Load("CoreLifecycle"));
    Frames(2);
    Take();
    scene().Find("a")->GetComponent<Probe>()->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(Take(), (V{"a.OnDisable"}));
}

TEST_F(Lifecycle, ParentDeactivationReachesChildren) {
    ASSERT_TRUE(Load("CoreLifecycle"));
    Take();
    scene().Find("a")->SetActive(false);
    // The child's own flag isn't touched, yet it is told as well, after its parent.
    EXPECT_EQ(Take(), (V{"a.OnDisable", "a1.OnDisable"}));
    EXPECT_FALSE(scene().Find("a/a1")->ActiveInHierarchy());
}

TEST_F(Lifecycle, DestroyTakesEffectAtEndOfFrameAndHandlesSeeIt) {
    ASSERT_TRUE(Load("CoreLifecycle"));
    Frames(1);
    Take();
    Node* a = scene().Find("a");
    NodeRef ref(a);
    NodeRef child(scene().Find("a/a1"));
    a->Destroy();
    EXPECT_TRUE(ref);  // still there for the rest of the frame
    // Lookup by path stops finding the node at once, although handles still reach it until the
    // frame ends.
    EXPECT_EQ(scene().Find("a"), nullptr);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(child);
    auto e = Take();
    EXPECT_NE(std::find(e.begin(), e.end(), "a1.OnDestroy"), e.end());
    EXPECT_NE(std::find(e.begin(), e.end(), "a.OnDestroy"), e.end());
    // An inactive node that never woke gets no destroy call.
    scene().Find("b")->Destroy();
    Frames(1);
    // The list can be compared with an empty one because `a` and its child are gone and log no
    // more updates.
    EXPECT_EQ(Take(), V{});
}

TEST_F(Lifecycle, SceneChangeDestroysTheOldSceneAndRecordsHistory) {
    ASSERT_TRUE(Load("CoreLifecycle"));
    Take();
    NodeRef a(scene().Find("a"));
    eng->Scenes().Request("Empty");
    Frames(1);
    EXPECT_FALSE(a);
    EXPECT_EQ(eng->Scenes().ActiveName(), "Empty");
    // The active scene is the last entry of the history, not just the ones left behind.
    EXPECT_EQ(eng->Scenes().History(), (V{"CoreLifecycle", "Empty"}));
    auto e = Take();
    EXPECT_NE(std::find(e.begin(), e.end(), "a.OnDestroy"), e.end());
}

TEST_F(Lifecycle, AddComponentOnLiveNodeWakesAtOnce) {
    Scene& s = Blank();
    Node* n = s.CreateNode("late");
    n->AddComponent<Probe>();
    EXPECT_EQ(Take(), (V{"late.Awake", "late.OnEnable"}));
    Node* hidden = s.CreateNode("hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Probe>();
    // Adding a component to an inactive node wakes nothing.
    EXPECT_EQ(Take(), V{});
}

TEST_F(Lifecycle, InstantiateCopiesSettingsAndWakesTheCopy) {
    ASSERT_TRUE(Load("CoreLifecycle"));
    Node* a = scene().Find("a");
    a->GetComponent<Probe>()->count = 42;
    a->SetLocalPosition(Vec2{3, 4});
    // Needed here: loading logs the same four lines as the copy is expected to log, so they would
    // appear twice.
    Take();
    Node* copy = scene().Instantiate(*a);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, a);
    // The copy takes the value set at run time, not the one from the scene file. It also keeps the
    // name, so its events read "a." too.
    EXPECT_EQ(copy->GetComponent<Probe>()->count, 42);
    EXPECT_EQ(copy->LocalPosition(), (Vec3{3, 4, 0}));
    ASSERT_NE(copy->Find("a1"), nullptr);
    EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable", "a1.Awake", "a1.OnEnable"}));
}

}  // namespace

namespace {

struct CountingService : engine::EngineService {
    // The count lives in the test, so it can still be read after the service has been replaced.
    int* frames;
    explicit CountingService(int* f) : frames(f) {}
    void BeginFrame(engine::Engine&) override { ++*frames; }
};

TEST_F(Lifecycle, ASecondServiceOfATypeReplacesTheFirst) {
    int first = 0, second = 0;
    eng->AddService(std::make_unique<CountingService>(&first));
    Frames(1);
    eng->AddService(std::make_unique<CountingService>(&second));
    Frames(2);
    // Had both services stayed, `first` would have reached 3.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

}  // namespace
