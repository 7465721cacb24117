#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A recording clip of `length` samples that the writer fills from the start and, when looping, wraps round
// to overwrite. Only the newest kKeep samples are held: readers want the last few milliseconds, and a
// 999-second clip at 16 kHz would otherwise cost 64 MB. Older samples read as silence.
class LoopBuffer {
public:
    static constexpr int64_t kKeep = int64_t{1} << 20;  // about a minute at 16 kHz

    LoopBuffer() = default;
    LoopBuffer(int length, bool loop);

    int Length() const { return length_; }
    int64_t Written() const { return written_; }
    // A clip that doesn't loop stops taking samples once full.
    bool Full() const { return !loop_ && written_ >= length_; }
    // Index of the newest sample in the clip (0 before any): the window [p - n + 1, p] is all recorded data.
    int Position() const;

    void Write(const float* samples, int64_t count);
    void WriteSilence(int64_t count);
    // `count` samples from clip index `offset` on, wrapping at the clip's end; what isn't held reads as 0.
    void Read(float* out, int count, int offset) const;

private:
    int64_t Room(int64_t count) const;
    // Makes the ring's first `end` places real memory. The store grows as it is written rather than
    // being zeroed whole at the start: a level starts a recording every time it loads.
    void Reserve(int64_t end);

    int64_t ring_ = 0;          // places in the ring: the clip, but at most kKeep
    std::vector<float> store_;  // the ring's first places, up to ring_
    int length_ = 0;
    bool loop_ = true;
    int64_t written_ = 0;
};

}  // namespace engine
