/*
 * Checks how tweens end: by completing, by being killed, by losing what they animate, or by a
 * scene change. A test makes its tweens, moves the engine on with Step and then compares callback
 * counts, so a silent death shows as updates that stop while completes and kills stay at 0.
 * Several tests act from inside a tween callback, while the manager is still going through its
 * tweens. Counts and end times rest on frames of 1/60 s, so Step(0.5) is 30 frames.
 */
#include <functional>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/SceneManager.h"

using engine::Ease;
using engine::LoopType;
using engine::Node;
using engine::Sequence;
using engine::Tween;

namespace tween_test {
namespace {

// The callbacks hold `this`, so a Counters must stay where it is and outlive each tween it
// watches. Watch hands the tween back so that a test can keep the handle.
struct Counters {
    int updates = 0, completes = 0, kills = 0;
    Tween Watch(Tween t) {
        return t.OnUpdate([this] { ++updates; }).OnComplete([this] { ++completes; }).OnKill([this] {
            ++kills;
        });
    }
};

using TweenLifetime = TweenTest;

// Splits a case in two: arrange runs at once, and the closure it returns is held back until the
// tween has been seen to update.
struct DeathCase {
    const char* name;
    // Makes a tween of something under `root` and returns what ends it.
    std::function<std::function<void()>(engine::Scene&, Node* root, Counters&)> arrange;
};

TEST_F(TweenLifetime, ATweenDiesSilentlyWithWhatItAnimates) {
    const DeathCase cases[] = {
        {"its node is destroyed",
         [](engine::Scene&, Node* root, Counters& c) {
             c.Watch(Tween::MoveX(root, 5, 1));
             return std::function<void()>([root] { root->Destroy(); });
         }},
        {"an ancestor is destroyed",
         [](engine::Scene& t, Node* root, Counters& c) {
             Node* child = t.CreateNode("child", root);
             c.Watch(Tween::LocalMoveY(child, 5, 1));
             return std::function<void()>([root] { root->Destroy(); });
         }},
        {"its colour component is removed",
         [](engine::Scene&, Node* root, Counters& c) {
             auto* tint = root->AddComponent<Tint>();
             c.Watch(Tween::Fade(*tint, 0, 1));
             return std::function<void()>([tint] { tint->Remove(); });
         }},
        {"the node it is linked to is destroyed",
         [](engine::Scene& t, Node* root, Counters& c) {
             Node* other = t.CreateNode("other");
             // `other` stays alive, so the link to root is the one thing that can end this tween.
             c.Watch(Tween::MoveX(other, 5, 1).SetLink(root));
             return std::function<void()>([root] { root->Destroy(); });
         }},
        {"a node of a tween in its sequence is destroyed",
         [](engine::Scene& t, Node* root, Counters& c) {
             Node* other = t.CreateNode("other");
             auto s = Sequence::Create();
             // Root's move runs from 0.3 s to 1 s, so it is the current step when root dies at 0.5
             // s; the whole sequence must end, although `other` still exists.
             s.Append(Tween::MoveX(other, 5, 0.3f)).Append(Tween::MoveX(root, 5, 0.7f));
             c.Watch(s);
             return std::function<void()>([root] { root->Destroy(); });
         }},
    };
    for (const auto& dc : cases) {
        Counters c;
        Node* root = MakeNode("root");
        auto end = dc.arrange(scene(), root, c);
        Step(0.5);
        ASSERT_GT(c.updates, 0) << dc.name;
        const int updatesBefore = c.updates;
        end();
        // Takes the clock to 1.5 s, past the 1 s each tween lasts: a survivor would have updated
        // and completed by now.
        Step(1);
        EXPECT_EQ(c.updates, updatesBefore) << dc.name;
        EXPECT_EQ(c.completes, 0) << dc.name;
        EXPECT_EQ(c.kills, 0) << dc.name;
        // Also matters to the next pass: a tween left over would call into this pass's Counters
        // after it has gone out of scope.
        EXPECT_EQ(Tweens().Count(), 0) << dc.name;
    }
}

TEST_F(TweenLifetime, ANodeDestroyedByACallbackStopsItsTweensInThatFrame) {
    Node* victim = MakeNode("victim");
    // Made before the move on purpose: in frame 30 the manager reaches this delay first, which is
    // why the move stops at 29 updates.
    Tween::Delay(0.5f, [victim] { victim->Destroy(); });
    Counters c;
    c.Watch(Tween::MoveX(victim, 5, 1));
    Step(0.5);
    EXPECT_EQ(c.updates, 29);  // frames 1..29; the 30th destroys it before its tween runs
    Step(1);
    EXPECT_EQ(c.updates, 29);
    EXPECT_EQ(c.completes + c.kills, 0);
}

TEST_F(TweenLifetime, ASceneChangeEndsBoundTweensAndSparesTheRest) {
    Node* hero = MakeNode("hero");
    Counters bound;
    bound.Watch(Tween::MoveX(hero, 5, 2));
    // A delay that belongs to a node: a relative move by nothing.
    bound.Watch(Tween::MoveX(hero, 0, 2).SetRelative());
    auto boundSeq = Sequence::Create();
    boundSeq.AppendInterval(0.1f).Append(Tween::Scale(hero, 2, 2));
    bound.Watch(boundSeq);

    Journal j;
    j.now = [this] { return Now(); };
    float value = 0;
    Tween::Delay(2, j.Note("delay"));
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 1, 2).OnComplete(j.Note("value"));
    auto freeSeq = Sequence::Create();
    freeSeq.AppendInterval(2).AppendCallback(j.Note("sequence"));
    // The change is asked for from a tween callback while the manager runs.
    Tween::Delay(0.5f, [this] { eng->Scenes().Request("Empty"); });

    Step(1);
    ASSERT_EQ(eng->Scenes().History().size(), 2u);
    // The delay, the value tween and the free sequence are left; the three tweens bound to hero
    // are gone and the 0.5 s delay has finished.
    EXPECT_EQ(Tweens().Count(), 3);
    Step(1.5);
    EXPECT_EQ(bound.completes + bound.kills, 0);
    // All three fall due at 2 s, so the expected order is the order in which they were made.
    const std::vector<std::string> expected = {"delay", "value", "sequence"};
    EXPECT_EQ(j.events, expected);
    EXPECT_NEAR(value, 1, 1e-6f);
}

TEST_F(TweenLifetime, CallbacksMayMakeKillAndCompleteTweensWhileTheManagerRuns) {
    Node* n = MakeNode("n");
    Counters killedOne, completedOne, selfKilled;
    Tween victim = killedOne.Watch(Tween::MoveY(n, 5, 2));
    Tween finished = completedOne.Watch(Tween::ScaleX(n, 2, 2));
    double madeAt = -1, newDone = -1;
    Tween::Delay(0.5f, [&] {
        victim.Kill();
        finished.Complete();
        // The first Complete has already ended the tween, so this one must not raise completes to
        // 2.
        finished.Complete();
        madeAt = Now();
        // Due one second after the callback's own Now(), not after the start of the test: about
        // 1.5 s.
        Tween::Delay(1, [&] { newDone = Now(); });
    });
    // One that kills itself from its own update, before it can complete.
    Tween self;
    self = selfKilled.Watch(Tween::MoveX(n, 5, 0.2f));
    // Takes the place of the update callback set by Watch. Were both kept, this check would see 2
    // and then 4, and never the 3 it waits for.
    self.OnUpdate([&] {
        ++selfKilled.updates;
        if (selfKilled.updates == 3) self.Kill();
    });
    Step(2);
    EXPECT_EQ(killedOne.kills, 1);
    EXPECT_EQ(killedOne.completes, 0);
    EXPECT_EQ(completedOne.completes, 1);
    EXPECT_EQ(selfKilled.updates, 3);
    EXPECT_EQ(selfKilled.completes, 0);
    EXPECT_NEAR(newDone, madeAt + 1, 1e-6);
    // Complete came a quarter of the way through the 2 s scale, yet the end value was written.
    EXPECT_NEAR(n->LocalScale().x, 2, 1e-6f);
}

TEST_F(TweenLifetime, KillAllFromACallbackEndsEveryTweenOnce) {
    Node* n = MakeNode("n");
    Counters a, b;
    a.Watch(Tween::MoveX(n, 5, 2));
    b.Watch(Tween::MoveY(n, 5, 2));
    int made = 0;
    Tween::Delay(0.5f, [&] {
        // Passing false kills without completing, hence no completes below although both moves
        // were due to end at 2 s.
        Tweens().KillAll(false);
        // Made after the sweep: lives on.
        Tween::Delay(0.5f, [&] { ++made; });
    });
    Step(2);
    EXPECT_EQ(a.kills, 1);
    EXPECT_EQ(b.kills, 1);
    EXPECT_EQ(a.completes + b.completes, 0);
    EXPECT_EQ(made, 1);
}

TEST_F(TweenLifetime, KillingANodesTweensCancelsItsDelays) {
    Node* kangaroo = MakeNode("kangaroo");
    bool jumped = false;
    // A move by nothing serves as a delay that belongs to the node, so killing the node's tweens
    // at 0.25 s also cancels the jump due at 0.5 s.
    Tween::MoveX(kangaroo, 0, 0.5f).SetRelative().OnComplete([&] { jumped = true; });
    Step(0.25);
    EXPECT_EQ(Tween::Kill(kangaroo), 1);
    Step(1);
    EXPECT_FALSE(jumped);
}

}  // namespace
}  // namespace tween_test
