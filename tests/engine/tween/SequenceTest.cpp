/*
 * Checks how a sequence lays tweens, gaps and callbacks on one timeline and then drives them. The
 * tests build a sequence by chained calls, let the engine step it, and compare node positions,
 * callback times and the sequence's state. Building has to be done before the first frame, since a
 * started sequence refuses changes. Once a tween is inside, the sequence alone controls it.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"

using engine::Ease;
using engine::LoopType;
using engine::Node;
using engine::Sequence;
using engine::Tween;
using engine::Vec2;

namespace tween_test {
namespace {

using SequenceTest = TweenTest;

float X(Node* n) {
    return n->Position().x;
}

TEST_F(SequenceTest, AppendJoinIntervalAndCallbackFollowTheTimeline) {
    Node* n = MakeNode("n");
    Journal j;
    j.now = [this] { return Now(); };
    // Journal times are absolute game times, so the timeline's offsets are added to this start.
    const double t0 = Now();
    auto s = Sequence::Create();
    // The move and the scale share 0 to 1 s, the gap runs to 1.5, the callback sits at 1.5 and the
    // second move ends at 2.5. The early callback is placed at an absolute 0.25 s and adds no
    // length.
    s.Append(Tween::MoveX(n, 2, 1).SetEase(Ease::Linear))
        .Join(Tween::ScaleX(n, 2, 1).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback(j.Note("callback"))
        .Append(Tween::MoveX(n, 0, 1).SetEase(Ease::Linear).OnStart(j.Note("second move")))
        .InsertCallback(0.25f, j.Note("early"))
        .OnComplete(j.Note("done"));
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    Step(1);
    EXPECT_NEAR(X(n), 2, 1e-3f);
    EXPECT_NEAR(n->LocalScale().x, 2, 1e-3f);
    Step(0.5);
    EXPECT_NEAR(X(n), 2, 1e-3f);
    Step(0.5);
    // The second move starts from where the first left the node.
    EXPECT_NEAR(X(n), 1, 1e-3f);
    Step(1);
    EXPECT_NEAR(X(n), 0, 1e-4f);
    const std::vector<std::string> order = {"early", "callback", "second move", "done"};
    EXPECT_EQ(j.events, order);
    const double at[] = {0.25, 1.5, 1.5, 2.5};
    for (size_t i = 0; i < order.size(); ++i) EXPECT_NEAR(j.times[i], t0 + at[i], 1e-6) << order[i];
}

TEST_F(SequenceTest, AppendedRelativeMovesChain) {
    Node* n = MakeNode("n", {1, 0});
    auto s = Sequence::Create();
    // A relative tween takes its start when the sequence reaches it, so x goes 3, 4, 5. Starts
    // taken at creation would end at 3 instead.
    s.Append(Tween::MoveX(n, 1, 0.5f).SetRelative()).Append(Tween::MoveX(n, 1, 0.5f).SetRelative());
    // Moved after the sequence was made but before it reached its tweens: both start from here.
    n->SetPosition(Vec2{3, 0});
    Step(1.5);
    EXPECT_NEAR(X(n), 5, 1e-4f);
}

TEST_F(SequenceTest, PrependAndInsertPlaceThingsInTime) {
    Journal j;
    j.now = [this] { return Now(); };
    const double t0 = Now();
    auto s = Sequence::Create();
    // Prepending shifts what is already there. "a" and "b" begin at 0 and 1, move to 0.5 and 1.5
    // with the interval, then to 0.75 and 1.75 with the delay. The insert comes after those
    // shifts, so it stays at 2 and stretches the end from 1.75 to 2.5.
    s.AppendCallback(j.Note("a"))
        .AppendInterval(1)
        .AppendCallback(j.Note("b"))
        .PrependInterval(0.5f)
        .Prepend(Tween::Delay(0.25f, nullptr).OnComplete(j.Note("first")))
        .Insert(2, Tween::Delay(0.5f, nullptr).OnComplete(j.Note("inserted")));
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Step(3);
    const std::vector<std::string> order = {"first", "a", "b", "inserted"};
    ASSERT_EQ(j.events, order);
    const double at[] = {0.25, 0.75, 1.75, 2.5};
    for (size_t i = 0; i < order.size(); ++i) EXPECT_NEAR(j.times[i], t0 + at[i], 1e-6) << order[i];
}

TEST_F(SequenceTest, LoopsReplayTheTimeline) {
    struct LoopCase {
        // In the second Yoyo loop the timeline runs backwards: 3 s is again its middle, where x is
        // 2, and 4 s is its start. The callback is crossed once in each direction, which makes two
        // calls.
        LoopType type;
        std::vector<std::pair<double, float>> samples;  // seconds, x
        int callbacks;
    };
    // Out to 2 in 1 s, back to 1 in 1 s; a callback at 1 s; two loops.
    const LoopCase cases[] = {
        {LoopType::Restart, {{0.5, 1.5f}, {1.5, 1.5f}, {2.5, 1.5f}, {3.5, 1.5f}, {4, 1}}, 2},
        {LoopType::Yoyo, {{0.5, 1.5f}, {1.5, 1.5f}, {2.5, 1.5f}, {3, 2}, {4, 1}}, 2},
    };
    for (const auto& c : cases) {
        Node* n = MakeNode("n", {1, 0});
        int callbacks = 0;
        int steps = 0;
        auto s = Sequence::Create();
        s.Append(Tween::MoveX(n, 2, 1).SetEase(Ease::Linear))
            .AppendCallback([&] { ++callbacks; })
            .Append(Tween::MoveX(n, 1, 1).SetEase(Ease::Linear))
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++steps; });
        double at = 0;
        for (const auto& [time, x] : c.samples) {
            // Samples hold times from the start, so only the difference from the previous sample
            // is stepped.
            Step(time - at);
            at = time;
            EXPECT_NEAR(X(n), x, 1e-3f) << "loop type " << static_cast<int>(c.type) << " at " << time;
        }
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(s.IsActive());
    }
}

TEST_F(SequenceTest, KillWithCompleteJumpsEveryTweenToItsEnd) {
    Node* n = MakeNode("n", {0, 0});
    int done = 0;
    auto s = Sequence::Create();
    s.Append(Tween::MoveX(n, 2, 1)).Append(Tween::MoveY(n, 3, 1)).OnComplete([&] { ++done; });
    Step(0.5);
    // At 0.5 s the first move is under way and the second has not begun. Completing must still
    // apply both end values and call the callback once.
    s.Kill(true);
    EXPECT_NEAR(X(n), 2, 1e-5f);
    EXPECT_NEAR(n->Position().y, 3, 1e-5f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ATweenInsideASequenceFollowsOnlyTheSequence) {
    Node* n = MakeNode("n", {0, 0});
    Tween inner = Tween::MoveX(n, 2, 1).SetEase(Ease::Linear);
    auto s = Sequence::Create();
    s.Append(inner);
    testing_support::LogCapture log;
    // Both calls are refused with a log line, so the move still reaches its halfway point at 0.5
    // s.
    inner.Kill();
    inner.Pause();
    EXPECT_TRUE(log.Has("inside a sequence"));
    Step(0.5);
    EXPECT_NEAR(X(n), 1, 1e-3f);
    EXPECT_TRUE(inner.IsPlaying());
    // The inner tween reports the sequence's state, and killing the sequence ends both, which
    // leaves the manager empty.
    s.Pause();
    EXPECT_FALSE(inner.IsPlaying());
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(Tweens().Count(), 0);
}

TEST_F(SequenceTest, OnlyFreshTweensGoIn) {
    Node* n = MakeNode("n");
    Tween running = Tween::MoveX(n, 2, 1);
    // A frame has to pass here so that this tween has already started by itself.
    Step(0.1);
    auto first = Sequence::Create();
    Tween fresh = Tween::MoveY(n, 2, 1);
    first.Append(fresh);
    auto second = Sequence::Create();
    testing_support::LogCapture log;
    // Three refusals, one log line each: a tween that has started, one that already belongs to
    // another sequence, and an empty handle. None of them adds length.
    second.Append(running).Append(fresh).Append(Tween{});
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_FLOAT_EQ(second.Duration(), 0);
    // An empty sequence just ends.
    bool done = false;
    second.OnComplete([&] { done = true; });
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_TRUE(running.IsActive());
}

TEST_F(SequenceTest, ASequenceCantChangeOnceStarted) {
    auto s = Sequence::Create();
    s.AppendInterval(1);
    Frames(1);
    testing_support::LogCapture log;
    s.AppendInterval(1);
    EXPECT_TRUE(log.Has("can't change"));
    EXPECT_FLOAT_EQ(s.Duration(), 1);
}

TEST_F(SequenceTest, SequencesNest) {
    Node* n = MakeNode("n", {0, 0});
    auto inner = Sequence::Create();
    inner.Append(Tween::MoveX(n, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tween::MoveX(n, 0, 0.5f).SetEase(Ease::Linear));
    auto outer = Sequence::Create();
    // One outer loop lasts 2 s: x goes out and back in the first, y rises in the second. At 1.5 s
    // y is halfway; at 2.25 s x is halfway again and y has been put back to 0.
    outer.Append(inner).Append(Tween::MoveY(n, 1, 1).SetEase(Ease::Linear)).SetLoops(2);
    Step(0.25);
    EXPECT_NEAR(X(n), 0.5f, 1e-3f);
    Step(1.25);
    EXPECT_NEAR(n->Position().y, 0.5f, 1e-3f);
    // Second loop: the inner sequence plays again from the start.
    Step(0.75);
    EXPECT_NEAR(X(n), 0.5f, 1e-3f);
    EXPECT_NEAR(n->Position().y, 0, 1e-3f);
}

}  // namespace
}  // namespace tween_test
