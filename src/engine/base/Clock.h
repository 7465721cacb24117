#pragma once

#include <cstdint>

namespace engine {

// The game clock. Everything that waits (routines, tweens, delays) waits on its scaled time.
class Clock {
public:
    static constexpr float kFixedStep = 0.02f;

    double Time() const { return inFixed_ ? fixedTime_ : time_; }
    float DeltaTime() const { return inFixed_ ? kFixedStep : delta_; }
    double UnscaledTime() const { return unscaledTime_; }
    float UnscaledDeltaTime() const { return unscaledDelta_; }
    double FixedTime() const { return fixedTime_; }
    int64_t FrameCount() const { return frame_; }
    bool InFixedStep() const { return inFixed_; }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

    // Called by the frame loop.
    void BeginFrame(double unscaledDt) {
        ++frame_;
        unscaledDelta_ = static_cast<float>(unscaledDt);
        unscaledTime_ += unscaledDt;
        double d = unscaledDt * timeScale_;
        delta_ = static_cast<float>(d);
        time_ += d;
    }
    // True while fixed time lags behind frame time by a whole step.
    bool FixedStepDue() const { return fixedTime_ + kFixedStep <= time_ + 1e-7; }
    void BeginFixedStep() {
        fixedTime_ += kFixedStep;
        inFixed_ = true;
    }
    void EndFixedStep() { inFixed_ = false; }

private:
    double time_ = 0, fixedTime_ = 0, unscaledTime_ = 0;
    float delta_ = 0, unscaledDelta_ = 0;
    float timeScale_ = 1;
    int64_t frame_ = 0;
    bool inFixed_ = false;
};

}  // namespace engine
