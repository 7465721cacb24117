#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline of tweens, waits and callbacks, played as one tween. A nested tween reads its start values
// when the timeline first reaches it, so appended moves of one node chain. Once the sequence has started
// it can't change. Played backwards (yoyo) the tweens run back silently; callbacks fire each time the
// timeline passes them, either way. Incremental loops replay a sequence like Restart.
class SequenceCore : public TweenCore {
public:
    SequenceCore();

    bool Append(const std::shared_ptr<TweenCore>& t);
    bool Join(const std::shared_ptr<TweenCore>& t);
    bool Insert(double at, const std::shared_ptr<TweenCore>& t);
    bool Prepend(const std::shared_ptr<TweenCore>& t);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);
    bool AppendCallback(TweenCallback fn);
    bool InsertCallback(double at, TweenCallback fn);

    bool LinkDead() const override;
    bool BelongsTo(const Node* node) const override;

protected:
    void ApplyAt(int loop, double pos, bool fire) override;
    void LoopBegins(int loop) override;
    void Rewound() override;
    void WhenKilled() override;

private:
    struct Entry {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // or, when empty, a callback
        TweenCallback cue;
        double reached = -1;  // where the tween was last put; -1: not reached in this loop
    };
    bool CanChange() const;
    bool Accept(const std::shared_ptr<TweenCore>& t);
    void Place(Entry e);
    void Shift(double by);
    void Timeline(double to, bool fire);
    void Forget();

    std::vector<Entry> entries_;  // by time; ties keep the order they came in
    double end_ = 0;              // where the next Append goes
    double lastStart_ = 0;        // where a Join goes
    double head_ = -1;            // timeline position last shown; -1 before the start
};

}  // namespace engine
