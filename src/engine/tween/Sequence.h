#pragma once

#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceCore;

// A handle to a sequence: tweens, waits and callbacks on one timeline, played as one tween.
//
//   auto s = Sequence::Create();
//   s.Append(Tween::MoveX(fish, 2, 1)).Join(Tween::Rotate(fish, 90, 1)).AppendInterval(0.5f)
//    .AppendCallback([] { ... }).SetLoops(2, LoopType::Yoyo);
//
// Tweens go in before the sequence's first frame; each is read from its target when the timeline first
// reaches it. The sequence dies with any node of the tweens in it, and with a node given to SetLink.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    Sequence& Append(const Tween& t);
    Sequence& Join(const Tween& t);  // at the start of the tween added last
    Sequence& Insert(float at, const Tween& t);
    Sequence& Prepend(const Tween& t);  // everything else moves later
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCallback fn);
    Sequence& InsertCallback(float at, TweenCallback fn);

    // The options of Tween, returning the sequence.
    Sequence& SetEase(Ease e) { return Self(Tween::SetEase(e)); }
    Sequence& SetEase(Ease e, float amount, float period = 0) {
        return Self(Tween::SetEase(e, amount, period));
    }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Self(Tween::SetLoops(loops, type));
    }
    Sequence& SetDelay(float s) { return Self(Tween::SetDelay(s)); }
    Sequence& SetAutoKill(bool b) { return Self(Tween::SetAutoKill(b)); }
    Sequence& SetId(std::string id) { return Self(Tween::SetId(std::move(id))); }
    Sequence& SetIgnoreTimeScale(bool b = true) { return Self(Tween::SetIgnoreTimeScale(b)); }
    Sequence& SetLink(NodeRef node) { return Self(Tween::SetLink(node)); }
    Sequence& OnStart(TweenCallback fn) { return Self(Tween::OnStart(std::move(fn))); }
    Sequence& OnUpdate(TweenCallback fn) { return Self(Tween::OnUpdate(std::move(fn))); }
    Sequence& OnStepComplete(TweenCallback fn) { return Self(Tween::OnStepComplete(std::move(fn))); }
    Sequence& OnComplete(TweenCallback fn) { return Self(Tween::OnComplete(std::move(fn))); }
    Sequence& OnKill(TweenCallback fn) { return Self(Tween::OnKill(std::move(fn))); }

private:
    explicit Sequence(const std::shared_ptr<SequenceCore>& core);
    Sequence& Self(Tween&) { return *this; }
    std::shared_ptr<SequenceCore> Seq() const;
};

}  // namespace engine
