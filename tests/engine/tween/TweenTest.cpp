/*
 * Checks the values a tween writes over time and what its handle can do. A table pairs a function
 * that makes a tween with samples of one node property, and a single parameterized test steps from
 * sample to sample and compares. The other tests cover start values, timing, callback order,
 * loops, playback control, killing, colours and plain value tweens. Time moves on only through
 * Step and Frames, so what is checked without a step in between must have taken effect at once.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "TweenFixture.h"

using engine::Ease;
using engine::LoopType;
using engine::Node;
using engine::RotateMode;
using engine::Tween;
using engine::Vec2;

namespace tween_test {
namespace {

float X(Node* n) {
    return n->Position().x;
}
// Keeps full turns and signs: the table expects -3150 and 720 from it, so the literal, added and
// relative turns are read here.
float RawRotation(Node* n) {
    return n->LocalRotation();
}
// Reads the angle wrapped to one turn: halfway along the short way from 0 to 350 the node stands
// at -5, which the table expects as 355.
float Rotation(Node* n) {
    return n->Rotation();
}
float ScaleX(Node* n) {
    return n->LocalScale().x;
}
float ScaleY(Node* n) {
    return n->LocalScale().y;
}

// Samples must be listed in rising order of time, since the test steps by the difference between
// neighbours.
struct Sample {
    double at;  // seconds after the tween was made
    float value;
};

// One row of the table; `read` picks the property that `make` animates. For a move from 1 to 3,
// OutQuad has covered 0.75 of the way at half time, giving 1 + 2 * 0.75 = 2.5. A yoyo runs that
// curve backwards, so 1.5 s gives 2.5 again, where easing the way back afresh would give 1.5.
// Incremental loops start at 1, 3 and 5, so 2.5 s gives 6.
struct SemanticsCase {
    const char* name;
    std::function<Tween(Node*)> make;
    float (*read)(Node*);
    std::vector<Sample> samples;
};

// Every case starts from a node at (1, 2), unturned, at scale 1.
const SemanticsCase kCases[] = {
    {"absolute move",
     [](Node* n) { return Tween::MoveX(n, 3, 1).SetEase(Ease::Linear); },
     X,
     {{0, 1}, {0.5, 2}, {1, 3}, {2, 3}}},
    {"default ease is OutQuad", [](Node* n) { return Tween::MoveX(n, 3, 1); }, X, {{0.5, 2.5f}, {1, 3}}},
    {"relative move ends at start + value",
     [](Node* n) { return Tween::MoveX(n, 3, 1).SetRelative().SetEase(Ease::Linear); },
     X,
     {{0.5, 2.5f}, {1, 4}}},
    {"restart loops",
     [](Node* n) { return Tween::MoveX(n, 3, 1).SetEase(Ease::Linear).SetLoops(2); },
     X,
     {{0.5, 2}, {1.5, 2}, {2, 3}, {3, 3}}},
    {"yoyo loops come back",
     [](Node* n) { return Tween::MoveX(n, 3, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo); },
     X,
     {{0.5, 2}, {1, 3}, {1.5, 2}, {2, 1}, {3, 1}}},
    {"yoyo retraces the ease",
     [](Node* n) { return Tween::MoveX(n, 3, 1).SetLoops(2, LoopType::Yoyo); },
     X,
     {{0.5, 2.5f}, {1.5, 2.5f}}},
    {"incremental loops go on from the last end",
     [](Node* n) { return Tween::MoveX(n, 3, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental); },
     X,
     {{0.5, 2}, {1.5, 4}, {2.5, 6}, {3, 7}}},
    {"endless yoyo keeps swinging",
     [](Node* n) { return Tween::MoveX(n, 3, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo); },
     X,
     {{3.5, 2}, {10.25, 1.5f}}},
    {"delay comes before the first loop only",
     [](Node* n) { return Tween::MoveX(n, 3, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2); },
     X,
     {{0.5, 1}, {1, 2}, {1.5, 1}, {2, 2}, {2.5, 3}}},
    {"from goes to where the node was",
     [](Node* n) { return Tween::MoveX(n, 3, 1).SetEase(Ease::Linear).From(); },
     X,
     {{0, 3}, {0.5, 2}, {1, 1}}},
    {"relative from",
     [](Node* n) { return Tween::MoveX(n, 2, 1).SetEase(Ease::Linear).From(true); },
     X,
     {{0, 3}, {1, 1}}},
    {"literal rotation turns past 360",
     [](Node* n) { return Tween::Rotate(n, -3150, 2, RotateMode::Literal).SetEase(Ease::Linear); },
     RawRotation,
     {{1, -1575}, {2, -3150}}},
    {"shortest rotation goes the short way",
     [](Node* n) { return Tween::Rotate(n, 350, 1).SetEase(Ease::Linear); },
     Rotation,
     {{0.5, 355}, {1, 350}}},
    {"literal rotation goes the long way",
     [](Node* n) { return Tween::Rotate(n, 350, 1, RotateMode::Literal).SetEase(Ease::Linear); },
     Rotation,
     {{0.5, 175}, {1, 350}}},
    {"added rotation",
     [](Node* n) { return Tween::LocalRotate(n, 720, 1, RotateMode::Add).SetEase(Ease::Linear); },
     RawRotation,
     {{0.5, 360}, {1, 720}}},
    {"relative rotation turns by the full amount",
     [](Node* n) { return Tween::Rotate(n, 360, 1).SetRelative().SetEase(Ease::Linear); },
     RawRotation,
     {{0.5, 180}, {1, 360}}},
    {"uniform scale",
     [](Node* n) { return Tween::Scale(n, 2, 1).SetEase(Ease::Linear); },
     ScaleX,
     {{0.5, 1.5f}}},
    {"elastic ends on the mark",
     [](Node* n) { return Tween::ScaleY(n, 1.2f, 0.5f).SetEase(Ease::OutElastic); },
     ScaleY,
     {{0.5, 1.2f}}},
    {"no duration: done on the next frame",
     [](Node* n) { return Tween::MoveX(n, 3, 0); },
     X,
     {{1 / 60.0, 3}}},
};

class TweenSemantics : public TweenTest, public ::testing::WithParamInterface<SemanticsCase> {};
using TweenBasics = TweenTest;

TEST_P(TweenSemantics, ValuesOverTime) {
    const SemanticsCase& c = GetParam();
    Node* n = MakeNode("n", {1, 2});
    // The returned handle is dropped: the tween keeps running without it.
    c.make(n);
    double at = 0;
    for (const Sample& s : c.samples) {
        // With a first sample at 0 this is Step(0), so the cases with From expect the node to
        // stand at its new start before any time has passed.
        Step(s.at - at);
        at = s.at;
        EXPECT_NEAR(c.read(n), s.value, 1e-3f) << "at " << s.at << " s";
    }
}

// Test names may hold only letters, digits and underscores, so each other character of a case's
// name becomes an underscore: "relative from" turns into "relative_from". Names must still differ
// after that, or the suite gets duplicates. The cast keeps negative char values away from isalnum,
// for which they are undefined.
INSTANTIATE_TEST_SUITE_P(Table, TweenSemantics, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

TEST_F(TweenBasics, StartValuesAreReadWhenTheDelayEnds) {
    Node* n = MakeNode("n", {1, 0});
    Tween::MoveX(n, 1, 1).SetRelative().SetDelay(1);
    Step(0.5);
    // Moves the node during the delay. The start is read at 1 s, so the tween ends at 5 + 1 = 6;
    // read when the tween was made, it would end at 2.
    n->SetPosition(Vec2{5, 0});
    Step(1.5);
    EXPECT_NEAR(X(n), 6, 1e-4f);
}

TEST_F(TweenBasics, ATweenEndsOneDurationAfterTheFrameItWasMadeIn) {
    Journal j;
    j.now = [this] { return Now(); };
    Step(0.1);
    // Made between frames...
    const double madeBetween = Now();
    Tween::Delay(1, j.Note("between"));
    // ...and from inside a behaviour's update, where the frame's time has already moved on.
    double madeInside = -1;
    auto* hook = MakeNode("hook")->AddComponent<Hook>();
    hook->onUpdate = [&] {
        // The hook is called on each frame, and this lets just the first call make a tween.
        if (madeInside >= 0) return;
        madeInside = Now();
        Tween::Delay(1, j.Note("inside"));
    };
    Step(2);
    ASSERT_EQ(j.events.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // Looks the start time up by event name, so the test doesn't depend on which of the two
        // delays is reported first.
        const double made = j.events[i] == "between" ? madeBetween : madeInside;
        EXPECT_NEAR(j.times[i], made + 1, 1e-6) << j.events[i];
    }
}

TEST_F(TweenBasics, GameTimeIsScaledUnlessTheTweenIgnoresIt) {
    eng->GetClock().SetTimeScale(0.5f);
    const double start = eng->GetClock().UnscaledTime();
    double scaledDone = -1, unscaledDone = -1;
    Tween::Delay(1, [&] { scaledDone = eng->GetClock().UnscaledTime() - start; });
    Tween::Delay(1, [&] { unscaledDone = eng->GetClock().UnscaledTime() - start; }).SetIgnoreTimeScale();
    Step(3);
    // At half speed one second of game time takes two unscaled seconds, while the delay that
    // ignores the scale takes one.
    EXPECT_NEAR(scaledDone, 2, 1e-6);
    EXPECT_NEAR(unscaledDone, 1, 1e-6);
}

TEST_F(TweenBasics, CallbacksComeInOrder) {
    Journal j;
    j.now = [this] { return Now(); };
    const double made = Now();
    int updates = 0;
    Tween::Delay(0.5f, j.Note("complete"))
        .SetLoops(3)
        .OnStart(j.Note("start"))
        .OnUpdate([&] { ++updates; })
        .OnStepComplete(j.Note("step"))
        .OnKill(j.Note("kill"));
    Step(2);
    // On the last loop the step comes before the completion, and the kill callback follows because
    // a finished tween is killed by default.
    const std::vector<std::string> expected = {"start", "step", "step", "step", "complete", "kill"};
    EXPECT_EQ(j.events, expected);
    // The start is reported on the first frame after the tween was made, not inside the call that
    // makes it.
    EXPECT_NEAR(j.times[0], made + 1 / 60.0, 1e-6);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(j.times[1 + i], made + 0.5 * (i + 1), 1e-6);
    // Three loops of 0.5 s are 1.5 s, or 90 frames; the frame that completes the tween counts as
    // an update too.
    EXPECT_EQ(updates, 90);
}

TEST_F(TweenBasics, EveryLoopEndPassedInAFrameCounts) {
    int steps = 0;
    bool done = false;
    // Ten loops take 0.01 s, less than one frame of about 0.0167 s, so one frame has to report all
    // ten ends and then the completion.
    Tween::Delay(0.001f, [&] { done = true; }).SetLoops(10).OnStepComplete([&] { ++steps; });
    Frames(1);
    EXPECT_EQ(steps, 10);
    EXPECT_TRUE(done);
}

TEST_F(TweenBasics, EndlessLoopsNeverComplete) {
    int steps = 0;
    bool done = false;
    Tween t = Tween::Delay(0.1f, [&] { done = true; }).SetLoops(-1).OnStepComplete([&] { ++steps; });
    Step(2);
    EXPECT_EQ(steps, 20);
    EXPECT_EQ(t.Duration(), std::numeric_limits<float>::infinity());
    // An endless tween has no end to jump to, so neither Complete nor Kill(true) may run the
    // completion callback; the kill still makes the handle inactive.
    t.Complete();
    t.Kill(true);
    EXPECT_FALSE(done);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenBasics, KillStopsWhereItIsOrJumpsToTheEnd) {
    for (bool complete : {false, true}) {
        Node* n = MakeNode("n", {1, 0});
        int completed = 0, killed = 0;
        Tween t = Tween::MoveX(n, 3, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] {
            ++killed;
        });
        Step(0.5);
        t.Kill(complete);
        Step(1);
        // Half of the linear way from 1 to 3 is 2, where a plain kill leaves the node; Kill(true)
        // writes the end value 3 and reports completion first. The kill callback runs once either
        // way.
        EXPECT_NEAR(X(n), complete ? 3 : 2, 1e-3f) << "complete=" << complete;
        EXPECT_EQ(completed, complete ? 1 : 0);
        EXPECT_EQ(killed, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenBasics, AKeptTweenCanBeCompletedRestartedRewoundAndSent) {
    Node* n = MakeNode("n", {1, 0});
    int completed = 0;
    // Without auto-kill the tween outlives its completion, which is what lets the same handle be
    // restarted, rewound and sent below.
    Tween t = Tween::MoveX(n, 3, 1).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completed; });
    Step(0.5);
    t.Complete();
    EXPECT_NEAR(X(n), 3, 1e-4f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());

    t.Restart();
    // Checked without a step: Restart itself puts the node back at its start.
    EXPECT_NEAR(X(n), 1, 1e-4f);
    Step(0.5);
    EXPECT_NEAR(X(n), 2, 1e-3f);
    EXPECT_TRUE(t.IsPlaying());

    t.Pause();
    Step(1);
    EXPECT_NEAR(X(n), 2, 1e-3f);
    t.Play();
    Step(0.25);
    EXPECT_NEAR(X(n), 2.5f, 1e-3f);

    // Rewind goes back to the start and stays paused, so the half second that follows leaves the
    // node at 1.
    t.Rewind();
    Step(0.5);
    EXPECT_NEAR(X(n), 1, 1e-4f);
    EXPECT_FALSE(t.IsPlaying());

    t.Goto(0.25f);
    // Goto writes the value at once: a quarter of the way from 1 to 3 is 1.5.
    EXPECT_NEAR(X(n), 1.5f, 1e-4f);
    EXPECT_NEAR(t.Elapsed(), 0.25f, 1e-6f);
    t.Goto(1);
    // The run after Restart was rewound before its end, so the second completion comes from Goto
    // reaching the full duration.
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(t.IsComplete());
}

TEST_F(TweenBasics, ADeadHandleIsHarmless) {
    Node* n = MakeNode("n", {1, 0});
    Tween t = Tween::MoveX(n, 3, 0.1f);
    Step(0.5);
    ASSERT_FALSE(t.IsActive());
    // The tween finished at 0.1 s and was removed. Calls through its old handle must do nothing,
    // so FAIL must not run and the node must stay at 3.
    t.SetEase(Ease::Linear).SetLoops(3).OnComplete([] { FAIL(); });
    t.Restart();
    t.Play();
    t.Goto(0);
    t.Kill(true);
    Step(0.5);
    EXPECT_NEAR(X(n), 3, 1e-4f);
    // A handle that never had a tween answers in the same way: not playing, nothing elapsed.
    Tween empty;
    empty.Restart();
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_EQ(empty.Elapsed(), 0);
}

TEST_F(TweenBasics, KillByNodeAndById) {
    Node* a = MakeNode("a");
    Node* b = MakeNode("b");
    Tween::MoveX(a, 3, 1);
    Tween::Scale(a, 2, 1).SetId("pulse");
    Tween::MoveX(b, 3, 1).SetId("pulse");
    // Animates nothing of `a`, but the link makes it count as one of the node's tweens.
    Tween::Delay(1, nullptr).SetLink(a);
    Tween keep = Tween::MoveY(b, 3, 1);
    EXPECT_TRUE(Tween::IsTweening(a));
    // The move, the scale and the linked delay. The scale also carried the id "pulse", so KillById
    // finds just b's tween afterwards.
    EXPECT_EQ(Tween::Kill(a), 3);
    EXPECT_FALSE(Tween::IsTweening(a));
    EXPECT_EQ(Tween::KillById("pulse"), 1);
    EXPECT_EQ(Tween::Kill(a), 0);
    EXPECT_TRUE(keep.IsActive());
    EXPECT_EQ(Tweens().Count(), 1);
}

TEST_F(TweenBasics, ColourAndAlphaOfTheNodesColorTarget) {
    Node* n = MakeNode("n");
    auto* tint = n->AddComponent<Tint>();
    Tween::ColorTo(n, {0, 0, 0, 1}, 1).SetEase(Ease::Linear);
    // Overlaps the colour tween in its second half. That one heads for alpha 1, yet alpha must end
    // at 0, so the fade, made later, has the last word.
    Tween::Fade(*tint, 0, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    Step(0.5);
    EXPECT_NEAR(tint->color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(tint->color.a, 1, 1e-3f);
    Step(0.5);
    EXPECT_NEAR(tint->color.g, 0, 1e-3f);
    EXPECT_NEAR(tint->color.a, 0, 1e-3f);

    testing_support::LogCapture log;
    Node* plain = MakeNode("plain");
    // A node with nothing to colour yields an inactive handle and a log message instead of a
    // tween.
    EXPECT_FALSE(Tween::Fade(plain, 0, 1).IsActive());
    EXPECT_TRUE(log.Has("plain, which has nothing to colour"));
}

TEST_F(TweenBasics, ValueTweensOfAnyType) {
    float f = 0;
    Vec2 v{};
    engine::Color c{0, 0, 0, 0};
    // The getter supplies the start value and the setter receives each new one, so no node is
    // needed. Halfway, 0 to 10 gives 5, the vector's y from 0 to 4 gives 2, and alpha gives 0.5.
    Tween::To([&] { return f; }, [&](float x) { f = x; }, 10, 1).SetEase(Ease::Linear);
    Tween::To([&] { return v; }, [&](Vec2 x) { v = x; }, Vec2{2, 4}, 1).SetEase(Ease::Linear);
    Tween::To([&] { return c; }, [&](engine::Color x) { c = x; }, engine::Color{1, 1, 1, 1}, 1)
        .SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_NEAR(f, 5, 1e-3f);
    EXPECT_NEAR(v.y, 2, 1e-3f);
    EXPECT_NEAR(c.a, 0.5f, 1e-3f);
}

}  // namespace
}  // namespace tween_test
