// The clip's store grows as it is written; whatever the order of writes, silences and reads, it must read
// exactly like a clip that held every sample from the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/audio/LoopBuffer.h"

namespace {

using engine::LoopBuffer;

// Every sample of the clip, kept: what the clip must read as, except that places more than kKeep samples
// behind the newest read as silence.
class Reference {
public:
    Reference(int length, bool loop) : clip_(static_cast<size_t>(length), 0.0f), loop_(loop) {}
    void Write(const float* s, int64_t n) {
        for (int64_t i = 0; i < n; ++i) {
            if (!loop_ && written_ >= static_cast<int64_t>(clip_.size())) return;
            clip_[static_cast<size_t>(written_ % static_cast<int64_t>(clip_.size()))] = s[i];
            ++written_;
        }
    }
    void Silence(int64_t n) {
        const std::vector<float> zeros(static_cast<size_t>(n), 0.0f);
        Write(zeros.data(), n);
    }
    float At(int index) const {
        const auto len = static_cast<int64_t>(clip_.size());
        if (written_ == 0) return 0;
        const int64_t newest = (written_ - 1) % len;
        const int64_t back = ((newest - index) % len + len) % len;
        const int64_t held = std::min({written_, len, LoopBuffer::kKeep});
        return back < held ? clip_[static_cast<size_t>(index)] : 0.0f;
    }

private:
    std::vector<float> clip_;
    bool loop_;
    int64_t written_ = 0;
};

TEST(LoopBufferGrowth, ReadsLikeAClipThatHeldEverySample) {
    struct Case {
        int length;
        bool loop;
    };
    // Below, at and above the first growth step; one clip longer than the store holds.
    const Case cases[] = {{1, true},     {7, false},     {16384, true},
                          {49275, true}, {49275, false}, {static_cast<int>(LoopBuffer::kKeep) + 5000, true}};
    std::mt19937 rng(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << (c.loop ? " looping" : " once"));
        LoopBuffer clip(c.length, c.loop);
        Reference ref(c.length, c.loop);
        float next = 1;
        for (int step = 0; step < 60; ++step) {
            const int64_t n = std::uniform_int_distribution<int64_t>(1, c.length / 3 + 2)(rng);
            if (step % 5 == 4) {
                clip.WriteSilence(n);
                ref.Silence(n);
            } else {
                std::vector<float> s(static_cast<size_t>(n));
                for (float& v : s) v = next++;
                clip.Write(s.data(), n);
                ref.Write(s.data(), n);
            }
            // A window behind the newest sample, as the meter reads it, and one anywhere in the clip.
            for (int offset :
                 {clip.Position() - 300, std::uniform_int_distribution<int>(0, c.length - 1)(rng)}) {
                const int count = std::min(c.length, 600);
                std::vector<float> got(static_cast<size_t>(count));
                clip.Read(got.data(), count, offset);
                for (int k = 0; k < count; ++k) {
                    const int index = ((offset + k) % c.length + c.length) % c.length;
                    ASSERT_EQ(got[static_cast<size_t>(k)], ref.At(index))
                        << "step " << step << " index " << index;
                }
            }
        }
    }
}

}  // namespace
