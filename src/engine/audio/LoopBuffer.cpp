#include "engine/audio/LoopBuffer.h"

#include <algorithm>

namespace engine {

namespace {
constexpr int64_t kFirstGrowth = 16384;
}

LoopBuffer::LoopBuffer(int length, bool loop)
    : ring_(std::clamp<int64_t>(length, 1, kKeep)), length_(std::max(length, 1)), loop_(loop) {}

void LoopBuffer::Reserve(int64_t end) {
    const auto have = static_cast<int64_t>(store_.size());
    if (end <= have) return;
    store_.resize(static_cast<size_t>(std::min(ring_, std::max({end, have * 2, kFirstGrowth}))), 0.0f);
}

int LoopBuffer::Position() const {
    if (written_ == 0) return 0;
    return static_cast<int>((written_ - 1) % length_);
}

int64_t LoopBuffer::Room(int64_t count) const {
    if (count <= 0 || ring_ <= 0) return 0;
    return loop_ ? count : std::min<int64_t>(count, length_ - written_);
}

void LoopBuffer::Write(const float* samples, int64_t count) {
    count = Room(count);
    const int64_t size = ring_;
    // Anything older than the store would be overwritten within this very write.
    const int64_t skip = std::max<int64_t>(0, count - size);
    written_ += skip;
    // Until the ring wraps, places are taken in order; after that every place is in use.
    Reserve(written_ + count - skip);
    for (int64_t i = skip; i < count;) {
        const int64_t at = written_ % size;
        const int64_t run = std::min(count - i, size - at);
        std::copy(samples + i, samples + i + run, store_.begin() + at);
        written_ += run;
        i += run;
    }
}

void LoopBuffer::WriteSilence(int64_t count) {
    count = Room(count);
    const int64_t size = ring_;
    const int64_t fill = std::min(count, size);
    written_ += count - fill;
    Reserve(written_ + fill);
    for (int64_t i = 0; i < fill;) {
        const int64_t at = written_ % size;
        const int64_t run = std::min(fill - i, size - at);
        std::fill(store_.begin() + at, store_.begin() + at + run, 0.0f);
        written_ += run;
        i += run;
    }
}

void LoopBuffer::Read(float* out, int count, int offset) const {
    if (count <= 0) return;
    const int64_t size = ring_;
    const int64_t held = std::min(written_, size);
    const int64_t newest = Position();
    const int64_t index = ((offset % length_) + length_) % length_;
    // How far behind the newest sample the clip index is, and where that sample is kept: one step on in
    // the clip is one step less behind, one place on in the store, until the clip wraps.
    int64_t back = ((newest - index) % length_ + length_) % length_;
    auto placeOf = [&](int64_t b) { return ((written_ - 1 - b) % size + size) % size; };
    int64_t at = placeOf(back);
    for (int k = 0; k < count; ++k) {
        out[k] = written_ > 0 && back < held ? store_[static_cast<size_t>(at)] : 0.0f;
        if (--back < 0) {
            back += length_;
            at = placeOf(back);
        } else if (++at == size) {
            at = 0;
        }
    }
}

}  // namespace engine
