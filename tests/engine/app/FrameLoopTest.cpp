#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/FrameLoop.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class StepCounter : public Behaviour {
public:
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

class FrameLoop : public testing_support::EngineTest {};

// A frame that took far too long (a stall, a breakpoint) runs at most five physics steps, whatever the time
// scale; the game slows down instead of spiralling.
TEST_F(FrameLoop, ALongFrameRunsAtMostFiveSteps) {
    auto* counter = Blank().CreateNode("counter")->AddComponent<StepCounter>();
    Frames(1);
    for (float scale : {0.5f, 1.0f, 2.0f, 4.0f}) {
        eng->GetClock().SetTimeScale(scale);
        for (double stall : {0.05, 0.1, 0.5, 3.0}) {
            const int before = counter->steps;
            eng->Frame(std::min(stall, MaxFrameTime(scale)));
            EXPECT_LE(counter->steps - before, 5) << "scale " << scale << ", a frame of " << stall << " s";
        }
    }
    eng->GetClock().SetTimeScale(1);
    const int before = counter->steps;
    eng->Frame(MaxFrameTime(1));
    EXPECT_GE(counter->steps - before, 4) << "a slow frame still catches up as far as it may";
}

}  // namespace
