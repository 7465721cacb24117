/*
 * Runs the clock of a tween: delay, loops, callbacks, completion and death. Advance takes a
 * frame's time through the delay, then Startup, MoveTo and, at the end, Finish; NestedGoto takes
 * the same path for a tween driven by a sequence. What the tween shows is left to Capture and
 * ApplyAt. Callbacks may call back into the tween, so Complete, Rewind, Goto and Die raise gen_,
 * and code that has just run a callback compares it with its own copy and stops if it changed.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Component.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Tween times are sums of frame times; a hair of slack keeps 60 frames of 1/60 s equal to 1 s.
constexpr double kSlack = 1e-6;

// Gone, or on its way out with a destroyed ancestor (destruction lands at the end of the frame).
bool NodeGone(const NodeRef& ref) {
    for (const Node* n = ref.Get(); n; n = n->RawParent())
        if (n->IsDestroyed()) return true;
    return !ref;
}

}  // namespace

void TweenCore::Link(Node* node) {
    if (node) links_.emplace_back(node);
}

void TweenCore::LinkComponent(Component* c) {
    if (!c) return;
    // A component can be removed while its node lives on, so the component and its node are both
    // watched.
    componentLinks_.push_back(c->weak_from_this());
    Link(c->node());
}

bool TweenCore::LinkDead() const {
    for (const auto& ref : links_)
        if (NodeGone(ref)) return true;
    for (const auto& weak : componentLinks_) {
        auto c = weak.lock();
        if (!c || c->IsRemoved()) return true;
    }
    return false;
}

bool TweenCore::BelongsTo(const Node* node) const {
    return node && std::any_of(links_.begin(), links_.end(), [node](const NodeRef& r) { return r == node; });
}

bool TweenCore::Playing() const {
    if (killed_ || complete_) return false;
    // A nested tween's own playing_ says nothing, since the sequence moves it: it plays once
    // started and while the parent plays.
    if (nested_) return started_ && parent_ && parent_->Playing();
    return playing_;
}

double TweenCore::TotalDuration() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops;
}

int TweenCore::CompletedLoops() const {
    // curLoop_ is an index and stops at the last loop, so a finished tween of 3 loops stands at 2
    // but reports 3.
    return complete_ ? std::max(loops, 0) : curLoop_;
}

double TweenCore::Span() const {
    // The room a tween takes in a sequence, delay included: a 0.5 s delay and two loops of 1 s
    // make 2.5. Endless counts as one loop.
    return delay + duration * std::max(loops, 1);
}

int64_t TweenCore::CurrentFrame() const {
    return manager_ ? manager_->Frame() : -1;
}

float TweenCore::LoopProgress(int loop, double pos) const {
    // A tween with no length counts as being at its end. In a yoyo's odd loops progress is
    // mirrored, so 0.25 becomes 0.75.
    float t = duration > 0 ? static_cast<float>(pos / duration) : 1.0f;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    return t;
}

void TweenCore::Register(TweenManager* manager) {
    manager_ = manager;
    holdFrame_ = CurrentFrame();
}

void TweenCore::MakeNested(const TweenCore* parent) {
    nested_ = true;
    parent_ = parent;
}

void TweenCore::Startup(bool fire) {
    if (started_) return;
    // Set before Capture and onStart run, so a control called from the callback doesn't start the
    // tween a second time.
    started_ = true;
    if (!captured_) {
        captured_ = true;
        Capture();
    }
    if (fire) Fire(onStart);
}

// Shows the tween at target, in seconds after the delay over all loops. Returns true when the end
// was reached without interruption, and leaves Finish to the caller. Without fire it jumps
// straight to the loop, backwards too, and calls no OnStepComplete or OnUpdate.
bool TweenCore::MoveTo(double target, bool fire) {
    const uint64_t g = gen_;
    auto interrupted = [&] { return g != gen_ || killed_; };
    const int last = loops < 0 ? std::numeric_limits<int>::max() : std::max(loops - 1, 0);
    target = std::max(target, 0.0);
    bool end = false;
    int loop = curLoop_;
    double pos = 0;
    if (loops >= 0 && target >= TotalDuration() - kSlack) {
        target = TotalDuration();
        end = true;
        loop = last;
        pos = duration;
    } else if (duration > 0) {
        // With a duration of 1, a target of 2.5 gives loop 2 at 0.5. A target of 0.9999995 already
        // counts as loop 1, and the clamp lifts its slightly negative position to 0.
        const double k = std::floor((target + kSlack) / duration);
        // The limit is applied before the cast, as a large quotient from an endless tween might
        // not fit an int.
        loop = static_cast<int>(std::min(k, static_cast<double>(last)));
        pos = std::clamp(target - loop * duration, 0.0, duration);
    }
    if (fire) {
        // Every loop end passed on the way counts, even several in one frame.
        while (curLoop_ < loop) {
            // Each loop passed is shown at its very end before its callback, so a long frame can't
            // cut it short. The last loop is not handled here: its OnStepComplete comes from
            // Finish.
            ApplyAt(curLoop_, duration, true);
            if (interrupted()) return false;
            Fire(onStepComplete);
            if (interrupted()) return false;
            LoopBegins(++curLoop_);
            if (interrupted()) return false;
        }
    }
    curLoop_ = loop;
    elapsed_ = target;
    ApplyAt(curLoop_, pos, fire);
    if (interrupted()) return false;
    if (fire) {
        Fire(onUpdate);
        if (interrupted()) return false;
    }
    return end;
}

void TweenCore::Finish(bool stepCallback) {
    const uint64_t g = gen_;
    complete_ = true;
    if (stepCallback) {
        Fire(onStepComplete);
        if (g != gen_ || killed_) return;
    }
    Fire(onComplete);
    if (g != gen_ || killed_) return;
    // A nested tween stays alive after completing, because its sequence may play it backwards or
    // again.
    if (autoKill && !nested_) KillNow(true);
}

void TweenCore::Advance(float dt) {
    if (killed_ || nested_ || !playing_ || complete_) return;
    double step = dt;
    if (delayElapsed_ < delay) {
        delayElapsed_ += step;
        if (delayElapsed_ + kSlack < delay) return;
        // Time left over from the delay goes to the tween: with 0.4 of 0.5 s waited, a step of
        // 0.25 leaves 0.15 for the first move.
        step = std::max(0.0, delayElapsed_ - delay);
        delayElapsed_ = delay;
    }
    const uint64_t g = gen_;
    Startup(true);
    if (g != gen_ || killed_) return;
    if (loops < 0 && duration <= 0) {
        // An endless tween with no length would loop forever in one frame: one round per frame instead.
        ApplyAt(curLoop_, 0, true);
        if (g != gen_ || killed_) return;
        Fire(onUpdate);
        if (g != gen_ || killed_) return;
        Fire(onStepComplete);
        if (g != gen_ || killed_) return;
        LoopBegins(++curLoop_);
        return;
    }
    if (MoveTo(elapsed_ + step, true)) Finish(true);
}

void TweenCore::Complete() {
    if (killed_ || nested_ || complete_ || loops < 0) return;
    // Raised first, so that a MoveTo that led here through a callback stops when it gets control
    // back. An endless tween has no end to jump to and was turned away above.
    const uint64_t g = ++gen_;
    delayElapsed_ = delay;
    Startup(true);
    if (g != gen_ || killed_) return;
    MoveTo(TotalDuration(), false);
    if (g != gen_ || killed_) return;
    // Jumping to the end skips OnStepComplete and OnUpdate, but OnComplete still runs.
    Finish(false);
}

void TweenCore::Kill(bool complete) {
    if (killed_ || nested_) return;
    if (complete) {
        if (loops >= 0) {
            Complete();
        } else {
            // Endless: no end to reach and no OnComplete; stop where this loop would end.
            ++gen_;
            Startup(false);
            ApplyAt(curLoop_, duration, false);
        }
        // Complete has already killed the tween if auto-kill is on; otherwise it is killed below.
        if (killed_) return;
    }
    KillNow(true);
}

void TweenCore::Pause() {
    if (killed_ || nested_) return;
    playing_ = false;
}

void TweenCore::Play() {
    if (killed_ || nested_ || playing_) return;
    playing_ = true;
    // Time starts counting from the next frame, as for a new tween.
    holdFrame_ = CurrentFrame();
}

void TweenCore::Restart() {
    Rewind();
    if (killed_ || nested_) return;
    playing_ = true;
    holdFrame_ = CurrentFrame();
}

void TweenCore::Rewind() {
    if (killed_ || nested_) return;
    ++gen_;
    complete_ = false;
    playing_ = false;
    delayElapsed_ = 0;
    // A tween that hasn't started has captured no values to go back to, so resetting the counters
    // is enough.
    if (started_) {
        MoveTo(0, false);
        Rewound();
    }
}

void TweenCore::Goto(double time, bool andPlay) {
    if (killed_ || nested_) return;
    const uint64_t g = ++gen_;
    delayElapsed_ = delay;
    // A silent start uses up onStart: started_ is now set, so playing on from here won't call it.
    Startup(false);
    if (loops >= 0 && time >= TotalDuration() - kSlack) {
        MoveTo(TotalDuration(), false);
        // Reaching the end this way is still a completion: OnComplete runs, and auto-kill applies.
        if (g == gen_ && !killed_) Finish(false);
        return;
    }
    complete_ = false;
    MoveTo(time, false);
    playing_ = andPlay;
    if (andPlay) holdFrame_ = CurrentFrame();
}

void TweenCore::NestedGoto(double local, bool fire) {
    if (killed_) return;
    // The local time includes the tween's own delay. Inside the delay, a started tween was played
    // backwards past its start, so it is put there and may complete again later.
    if (local + kSlack < delay) {
        if (started_) {
            MoveTo(0, false);
            complete_ = false;
        }
        return;
    }
    const uint64_t g = gen_;
    Startup(fire);
    if (g != gen_ || killed_) return;
    const bool end = MoveTo(local - delay, fire);
    if (g != gen_ || killed_) return;
    if (!end) {
        complete_ = false;
    } else if (!complete_) {
        if (fire)
            Finish(true);
        else
            complete_ = true;
    }
}

bool TweenCore::MakeFrom(bool fromRelative) {
    (void)fromRelative;
    // The answer for kinds of tween that can't swap their ends; Tween::From logs it.
    return false;
}

void TweenCore::Die() {
    if (killed_) return;
    // Marked dead before WhenKilled, so a second Die during it returns at once. No callback is
    // called from here.
    killed_ = true;
    playing_ = false;
    ++gen_;
    WhenKilled();
    ClearCallbacks();
}

void TweenCore::KillNow(bool fireOnKill) {
    if (killed_) return;
    // Taken out first because Die clears the callbacks, and called last so that it finds the tween
    // already dead.
    TweenCallback last = fireOnKill ? std::move(onKill) : TweenCallback{};
    Die();
    if (last) last();
}

void TweenCore::ClearCallbacks() {
    // Callbacks often hold what they act on; let it go now rather than when the manager sweeps.
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

}  // namespace engine
