#pragma once

namespace engine {

class Clock;

// Runs every tween on the game clock. (The tween library proper is built on this.)
class TweenManager {
public:
    explicit TweenManager(const Clock& clock) : clock_(clock) {}
    void Update(float dt, float unscaledDt) { (void)dt, (void)unscaledDt; }
    void KillAll(bool complete) { (void)complete; }
    // Frees tweens whose node is gone.
    void PurgeDead() {}

private:
    const Clock& clock_;
};

}  // namespace engine
