/*
 * Checks when routines, the coroutines a behaviour starts by name, resume and when they end. A
 * test behaviour supplies routines that wait for seconds or frames and record the game time as
 * they go. The tests put that behaviour on a node of a blank scene, start a routine, step the
 * engine and compare the recorded times, the running state or the log. Expected times are
 * absolute, so they rely on the clock reading 0 when the node is made.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Steps recorded as the game time they happened at.
class Timed : public Behaviour {
public:
    std::vector<double> at;
    double Now() const { return engine()->GetClock().Time(); }
    // Rounded to milliseconds so that sums of frame times compare equal to plain literals: one
    // frame of 1/60 s is stored as 0.017, two as 0.033.
    void Mark() { at.push_back(std::round(Now() * 1000) / 1000); }

    Routine Waits(std::vector<double> waits) {
        for (double w : waits) {
            co_await Wait(w);
            Mark();
        }
    }
    // Has no end of its own, so a test must stop it, deactivate the node or destroy it.
    Routine Loop(double step) {
        for (;;) {
            co_await Wait(step);
            Mark();
        }
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextFrame();
            Mark();
        }
    }
    Routine Inner() {
        co_await Wait(0.5);
        Mark();
    }
    // The first mark comes before any co_await, so it is recorded at time 0, while the clock has
    // not yet moved.
    Routine Outer() {
        Mark();
        co_await Inner();
        co_await Inner();
        Mark();
    }
    Routine StopsItself() {
        co_await Wait(0.1);
        Mark();
        // Stopping does not unwind the running code; the routine ends at the next co_await. The
        // name has to match the one given to StartRoutine.
        StopRoutine("self");
        co_await Wait(0.1);
        Mark();  // never reached
    }
};

class Routines : public testing_support::EngineTest {
protected:
    Timed& Make() {
        Node* n = Blank().CreateNode("timed");
        return *n->AddComponent<Timed>();
    }
};

struct WaitCase {
    std::vector<double> waits;
    float timeScale;
    std::vector<double> expect;  // game times
};

void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.waits.size() << " waits at time scale " << c.timeScale;
}

class RoutineWaits : public Routines, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ResumeOnTheGameClock) {
    const auto& c = GetParam();
    Timed& t = Make();
    eng->GetClock().SetTimeScale(c.timeScale);
    t.StartRoutine("w", t.Waits(c.waits));
    // Step counts unscaled seconds, and 10 outlasts the slowest case: two game seconds at half
    // speed take 4.
    Step(10);
    EXPECT_EQ(t.at, c.expect);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutineWaits,
                         ::testing::Values(WaitCase{{0.5}, 1, {0.5}},
                                           WaitCase{{0.25, 0.25, 0.25, 0.25}, 1, {0.25, 0.5, 0.75, 1}},
                                           // Waits shorter than a frame still take one frame each.
                                           WaitCase{{0.01, 0.01}, 1, {0.017, 0.033}},
                                           // At half speed, one game second is two seconds of frames; the
                                           // routine's times are game times.
                                           WaitCase{{1, 1}, 0.5f, {1, 2}}, WaitCase{{0}, 1, {0.017}}));

TEST_F(Routines, HalfTimeScaleDoublesTheFramesNeeded) {
    Timed& t = Make();
    eng->GetClock().SetTimeScale(0.5f);
    t.StartRoutine("w", t.Waits({1}));
    // 1.98 s of frames is 0.99 game seconds, just short of the wait; 0.05 s more brings it to
    // about 1.015.
    Step(1.98);
    EXPECT_TRUE(t.at.empty());
    Step(0.05);
    EXPECT_EQ(t.at.size(), 1u);
}

TEST_F(Routines, WaitsInsideALoopDoNotDrift) {
    Timed& t = Make();
    t.StartRoutine("loop", t.Loop(0.5));
    // If each wait lost a frame to rounding, ten of them would end past 5.0 and the last mark
    // would be missing.
    Step(5);
    ASSERT_EQ(t.at.size(), 10u);
    EXPECT_DOUBLE_EQ(t.at.back(), 5.0);
}

TEST_F(Routines, NextFrameResumesOncePerFrameAndNeverInTheStartingFrame) {
    Timed& t = Make();
    t.StartRoutine("f", t.Frames(3));
    EXPECT_TRUE(t.at.empty());
    Frames(1);
    EXPECT_EQ(t.at.size(), 1u);
    Frames(5);
    EXPECT_EQ(t.at.size(), 3u);
}

TEST_F(Routines, NestedRoutineIsAStep) {
    Timed& t = Make();
    t.StartRoutine("outer", t.Outer());
    Step(2);
    EXPECT_EQ(t.at, (std::vector<double>{0, 0.5, 1, 1}));
}

TEST_F(Routines, StopByNameAndRestartBeginsAgain) {
    Timed& t = Make();
    t.StartRoutine("loop", t.Loop(0.5));
    Step(1);
    EXPECT_TRUE(t.RoutineRunning("loop"));
    t.StopRoutine("loop");
    EXPECT_FALSE(t.RoutineRunning("loop"));
    Step(1);
    EXPECT_EQ(t.at.size(), 2u);
    t.StartRoutine("loop", t.Loop(0.5));
    // The clock ran on to 2.0 while the loop was stopped, so a fresh 0.5 s wait ends at 2.5.
    Step(0.5);
    EXPECT_EQ(t.at.size(), 3u);
    EXPECT_DOUBLE_EQ(t.at.back(), 2.5);
}

TEST_F(Routines, ARoutineMayStopItself) {
    Timed& t = Make();
    t.StartRoutine("self", t.StopsItself());
    Step(1);
    EXPECT_EQ(t.at.size(), 1u);
    EXPECT_EQ(eng->Routines().Count(), 0u);
}

TEST_F(Routines, DeactivationEndsRoutinesButDisablingDoesNot) {
    Timed& t = Make();
    t.StartRoutine("loop", t.Loop(0.5));
    t.SetEnabled(false);
    Step(1);
    EXPECT_EQ(t.at.size(), 2u);  // a disabled behaviour's routine goes on
    t.SetEnabled(true);
    t.node()->SetActive(false);
    EXPECT_FALSE(t.RoutineRunning("loop"));
    t.node()->SetActive(true);
    Step(1);
    EXPECT_EQ(t.at.size(), 2u);  // it does not come back by itself
}

TEST_F(Routines, DestroyingTheNodeEndsItsRoutines) {
    Timed& t = Make();
    t.StartRoutine("loop", t.Loop(0.5));
    t.node()->Destroy();
    // The check asks the engine's count, not t, because t belongs to the destroyed node.
    Step(2);
    EXPECT_EQ(eng->Routines().Count(), 0u);
}

TEST_F(Routines, StartingOnAnInactiveNodeIsRefused) {
    Timed& t = Make();
    t.node()->SetActive(false);
    testing_support::LogCapture log;
    t.StartRoutine("loop", t.Loop(0.5));
    EXPECT_FALSE(t.RoutineRunning("loop"));
    EXPECT_TRUE(log.Has("not started"));
}

}  // namespace
