/*
 * Builds a timeline of tweens and callbacks sorted by start time, then plays it by moving one head
 * along it. The building methods check CanChange or Accept first, then keep end_, lastStart_ and
 * the duration in step. In play, ApplyAt turns a position within a loop into a timeline position,
 * and Timeline hands the tweens their local time through NestedGoto and fires the callbacks it
 * passes. The head and the reached mark of each entry decide what counts as new, so the loop and
 * rewind hooks reset them.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

SequenceCore::SequenceCore() {
    ease = Ease::Linear;
}

bool SequenceCore::CanChange() const {
    if (Killed() || Started() || Nested()) {
        Log::Write("err: a sequence can't change once it has started, died or gone inside another");
        return false;
    }
    return true;
}

bool SequenceCore::Accept(const std::shared_ptr<TweenCore>& t) {
    if (!CanChange()) return false;
    if (!t || t->Killed()) {
        Log::Write("err: a tween that is gone can't join a sequence");
        return false;
    }
    // A sequence inside itself would make LinkDead and BelongsTo recurse without end.
    if (t.get() == this || t->Nested() || t->Started()) {
        Log::Write("err: a tween that has started or sits in a sequence can't join another");
        return false;
    }
    if (t->loops < 0) {
        Log::Write("err: an endless tween inside a sequence plays once");
        // Left endless, the tween would never report its end, although Span counts one loop for
        // it.
        t->loops = 1;
    }
    t->MakeNested(this);
    return true;
}

void SequenceCore::Place(Entry e) {
    // Landing after equal times keeps ties in call order: with entries at 0, 1, 1 and 2, a new one
    // at 1 goes to index 3.
    auto pos = std::upper_bound(entries_.begin(), entries_.end(), e.at,
                                [](double at, const Entry& x) { return at < x.at; });
    if (e.tween) {
        // Callbacks leave lastStart_ alone, so a Join after AppendCallback still lines up with the
        // last tween placed.
        lastStart_ = e.at;
        end_ = std::max(end_, e.at + e.tween->Span());
    } else {
        end_ = std::max(end_, e.at);
    }
    entries_.insert(pos, std::move(e));
    duration = end_;
}

void SequenceCore::Shift(double by) {
    for (auto& e : entries_) e.at += by;
    end_ += by;
    lastStart_ += by;
    duration = end_;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& t) {
    if (!Accept(t)) return false;
    Place({end_, t, {}});
    return true;
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& t) {
    if (!Accept(t)) return false;
    Place({lastStart_, t, {}});
    return true;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& t) {
    if (!Accept(t)) return false;
    Place({std::max(at, 0.0), t, {}});
    return true;
}

bool SequenceCore::Prepend(const std::shared_ptr<TweenCore>& t) {
    if (!Accept(t)) return false;
    // The others must move before the new entry goes in at 0, or it would be shifted too. With a
    // span of 0.5, entries at 0 and 1 move to 0.5 and 1.5.
    Shift(t->Span());
    Place({0, t, {}});
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!CanChange()) return false;
    end_ += std::max(seconds, 0.0);
    duration = end_;
    return true;
}

bool SequenceCore::PrependInterval(double seconds) {
    if (!CanChange()) return false;
    Shift(std::max(seconds, 0.0));
    return true;
}

bool SequenceCore::AppendCallback(TweenCallback fn) {
    return InsertCallback(end_, std::move(fn));
}

bool SequenceCore::InsertCallback(double at, TweenCallback fn) {
    if (!CanChange()) return false;
    // A time past the end lengthens the timeline: after a callback at 3 in a 2 second sequence,
    // the next Append starts at 3.
    Place({std::max(at, 0.0), nullptr, std::move(fn)});
    return true;
}

bool SequenceCore::LinkDead() const {
    if (TweenCore::LinkDead()) return true;
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const Entry& e) { return e.tween && e.tween->LinkDead(); });
}

bool SequenceCore::BelongsTo(const Node* node) const {
    if (TweenCore::BelongsTo(node)) return true;
    return std::any_of(entries_.begin(), entries_.end(),
                       [node](const Entry& e) { return e.tween && e.tween->BelongsTo(node); });
}

void SequenceCore::ApplyAt(int loop, double pos, bool fire) {
    // The ease bends the whole timeline. Eases that overshoot leave 0..1, so the result is clamped
    // to the timeline's ends.
    const double to =
        std::clamp(static_cast<double>(EaseAt(LoopProgress(loop, pos))) * duration, 0.0, duration);
    Timeline(to, fire);
}

void SequenceCore::Timeline(double to, bool fire) {
    const uint64_t g = gen_;
    const double from = head_;
    head_ = to;
    // Forward, earliest first, so each tween starts from what the ones before it left; back, latest first.
    if (to >= from) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            if (e.tween) {
                if (to < e.at) continue;
                const double local = std::min(to - e.at, e.tween->Span());
                // A tween that already stands at its end gets the same local time again and is
                // left alone.
                if (local == e.reached) continue;
                e.reached = local;
                e.tween->NestedGoto(local, fire);
            } else if (fire && e.at > from && e.at <= to) {
                // The range leaves out from and includes to: moving 0.5 to 1 fires a callback at 1
                // but not one at 0.5, which the step before fired.
                Fire(e.cue);
            }
            // The tween or callback just run may have rewound, moved or killed this sequence;
            // going on would overwrite the newer position.
            if (g != gen_ || Killed()) return;
        }
    } else {
        for (size_t i = entries_.size(); i-- > 0;) {
            Entry& e = entries_[i];
            if (e.tween) {
                // A tween not yet reached has nothing to undo, and moving it would make it read
                // its start values too early.
                if (e.reached < 0) continue;
                const double local = std::clamp(to - e.at, 0.0, e.tween->Span());
                if (local == e.reached) continue;
                e.reached = local;
                e.tween->NestedGoto(local, false);
            } else if (fire && e.at >= to && e.at < from) {
                Fire(e.cue);
            }
            if (g != gen_ || Killed()) return;
        }
    }
}

void SequenceCore::LoopBegins(int loop) {
    (void)loop;
    if (loopType == LoopType::Yoyo) return;  // turns round where it stands
    // The tweens go back to their starts before Forget, since the backward walk needs the reached
    // marks to know which ones to undo.
    Timeline(0, false);
    Forget();
}

void SequenceCore::Rewound() {
    // Rewind has already moved the timeline to 0 through MoveTo, so just the marks are left to
    // clear.
    Forget();
}

// The next pass starts afresh: callbacks at 0 fire again and tweens are reached again.
void SequenceCore::Forget() {
    head_ = -1;
    for (auto& e : entries_) e.reached = -1;
}

void SequenceCore::WhenKilled() {
    // Kill ignores nested tweens, so they are ended with Die, which does not call their OnKill.
    for (auto& e : entries_)
        if (e.tween) e.tween->Die();
}

}  // namespace engine
