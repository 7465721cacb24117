#include "engine/tween/Tweeners.h"

namespace engine {

void Tweener::ApplyAt(int loop, double pos, bool fire) {
    (void)fire;
    Set(loopType == LoopType::Incremental ? loop : 0, EaseAt(LoopProgress(loop, pos)));
}

void RotationTweener::Capture() {
    start_ = Read();
    change_ = relative || mode_ == RotateMode::Add ? end_ : Change(start_, end_);
}

// Angles are read as the level code sees them, in [0, 360); an added turn keeps the raw angle.
float RotationTweener::Read() const {
    return mode_ == RotateMode::Add ? get_() : Wrap360(get_());
}

float RotationTweener::Change(float from, float to) const {
    if (mode_ != RotateMode::Shortest) return to - from;
    float d = Wrap360(to - from);
    return d > 180 ? d - 360 : d;
}

}  // namespace engine
