/*
 * A chainable handle for building a timeline of tweens, pauses and callbacks. Create makes the
 * SequenceCore and adds it to the current TweenManager; the editing methods fetch that core
 * through Seq and forward to it. When Seq yields null the edit is skipped, and the handle is
 * returned either way so that chains go on.
 */
#include "engine/tween/Sequence.h"

#include "engine/base/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence::Sequence(const std::shared_ptr<SequenceCore>& core) : Tween(core) {}

// Needs a current TweenManager; without one it logs an error and returns a default-made Sequence.
Sequence Sequence::Create() {
    TweenManager* tweens = TweenManager::Current();
    if (!tweens) {
        Log::Write("err: a sequence was made with no engine running");
        return {};
    }
    auto core = std::make_shared<SequenceCore>();
    tweens->Add(core);
    return Sequence(core);
}

std::shared_ptr<SequenceCore> Sequence::Seq() const {
    // The cast is unchecked. It relies on the constructor above accepting nothing but a
    // SequenceCore.
    auto c = std::static_pointer_cast<SequenceCore>(Own("changing a sequence"));
    return c;
}

Sequence& Sequence::Append(const Tween& t) {
    if (auto s = Seq()) s->Append(t.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& t) {
    if (auto s = Seq()) s->Join(t.Core());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& t) {
    if (auto s = Seq()) s->Insert(at, t.Core());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& t) {
    if (auto s = Seq()) s->Prepend(t.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto s = Seq()) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto s = Seq()) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback fn) {
    if (auto s = Seq()) s->AppendCallback(std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, TweenCallback fn) {
    if (auto s = Seq()) s->InsertCallback(at, std::move(fn));
    return *this;
}

}  // namespace engine
