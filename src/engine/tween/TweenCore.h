#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

class TweenManager;

using TweenCallback = std::function<void()>;

// The clock work behind every tween and sequence: delay, loops, easing, callbacks, and the nodes it lives
// and dies with. Owned by the manager, or by the sequence it sits in; game code holds weak Tween handles.
//
// Time is counted from the end of the delay; one loop lasts `duration`. Start values are read when the
// tween starts (after its delay), so a tween made now picks up whatever moved its target meanwhile.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // --- settings
    std::string id;
    double duration = 0;
    float delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float easeAmount = kEaseDefault;
    float easePeriod = 0;
    bool relative = false;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // --- binding: the tween dies, silently, with any node it is linked to (its target among them)
    void Link(Node* node);
    void LinkComponent(Component* c);
    virtual bool LinkDead() const;
    // True for the node it animates or is linked to (sequences: or that any tween inside does).
    virtual bool BelongsTo(const Node* node) const;

    // --- state
    bool Killed() const { return killed_; }
    bool Started() const { return started_; }
    bool IsComplete() const { return complete_; }
    bool Nested() const { return nested_; }
    bool Playing() const;
    double Elapsed() const { return elapsed_; }
    double TotalDuration() const;  // infinity when endless
    int CompletedLoops() const;
    // Delay plus every loop: the room it takes in a sequence.
    double Span() const;

    // --- controls; no-ops once killed or inside a sequence
    void Advance(float dt);
    void Kill(bool complete);
    void Complete();
    void Pause();
    void Play();
    void Restart();
    void Rewind();
    void Goto(double time, bool andPlay);
    // Dies without a word: its node is gone.
    void Die();
    // Plays from `value` (or current + value) to the current value, which it jumps to now. False when
    // this kind of tween has no such form.
    virtual bool MakeFrom(bool fromRelative);

    // --- for the manager and sequences
    void Register(TweenManager* manager);
    int64_t HoldFrame() const { return holdFrame_; }
    void MakeNested(const TweenCore* parent);
    // Puts a nested tween at `local` seconds of its span; `fire` when played forward.
    void NestedGoto(double local, bool fire);

protected:
    // Reads start values from the target.
    virtual void Capture() {}
    // Shows the state `pos` seconds into loop number `loop`.
    virtual void ApplyAt(int loop, double pos, bool fire) = 0;
    // A new loop begins while playing forward.
    virtual void LoopBegins(int loop) { (void)loop; }
    // Sent back to the start by Restart or Rewind.
    virtual void Rewound() {}
    virtual void WhenKilled() {}

    float EaseAt(float t) const { return EaseValue(ease, t, easeAmount, easePeriod); }
    // Linear progress through loop `loop` at `pos`, mirrored on the way back of a yoyo.
    float LoopProgress(int loop, double pos) const;
    // Calls a copy, so the callback may replace or clear itself.
    static void Fire(const TweenCallback& cb) {
        if (cb) {
            TweenCallback copy = cb;
            copy();
        }
    }
    int64_t CurrentFrame() const;
    // Bumped by every control call and kill; a callback that changed the tween stops the caller's work.
    uint64_t gen_ = 0;
    bool captured_ = false;

private:
    void Startup(bool fire);
    // Moves to `target` seconds; true when that is the end (and nothing interrupted).
    bool MoveTo(double target, bool fire);
    void Finish(bool stepCallback);
    void KillNow(bool fireOnKill);
    void ClearCallbacks();

    TweenManager* manager_ = nullptr;
    const TweenCore* parent_ = nullptr;
    std::vector<NodeRef> links_;
    std::vector<std::weak_ptr<Component>> componentLinks_;
    double elapsed_ = 0;
    double delayElapsed_ = 0;
    int curLoop_ = 0;
    int64_t holdFrame_ = -1;
    bool playing_ = true;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool nested_ = false;
};

}  // namespace engine
