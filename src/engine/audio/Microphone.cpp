/*
 * Moves voice samples into one clip by two routes. For a source on the game clock, Sync computes
 * what is owed by the current time, and Position, GetData and End call it before they use the
 * clip. For a live device, BeginFrame drains what arrived and lets the fallback replace it. Start
 * resets the clip and the counters, and neither route does anything unless recording_ is set. A
 * source that won't open gives way to the fallback, which can be taken only once.
 */
#include "engine/audio/Microphone.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {
constexpr int kMaxRate = 192000;
constexpr int64_t kChunk = 4096;
}  // namespace

Microphone::Microphone(Engine& engine, std::unique_ptr<VoiceSource> source, std::string reason,
                       std::unique_ptr<VoiceSource> fallback)
    : clock_(engine.GetClock()),
      source_(std::move(source)),
      fallback_(std::move(fallback)),
      reason_(std::move(reason)) {
    if (reason_.empty()) reason_ = "none was set up";
    if (!source_ && !TakeFallback(reason_)) Silent(reason_);
}

Microphone::~Microphone() {
    if (source_) source_->Close();
}

void Microphone::Silent(const std::string& why) {
    // TakeFallback sets told_ as well, so its message also counts as the one explanation.
    if (told_) return;
    told_ = true;
    Log::Line("no microphone (", why, "); the voice is silent");
}

bool Microphone::TakeFallback(const std::string& why) {
    if (!fallback_) return false;
    Log::Line("no microphone (", why, "); the voice comes from ", fallback_->Describe());
    told_ = true;
    if (source_) source_->Close();
    // The move leaves fallback_ null: a second call returns false, and SpeakOver has nothing left
    // to mix in once the fallback is the source itself.
    source_ = std::move(fallback_);
    return true;
}

std::vector<std::string> Microphone::ListDevices() {
    if (!source_) return Silent(reason_), std::vector<std::string>{};
    auto devices = source_->Devices();
    if (devices.empty() && TakeFallback("no capture device found")) devices = source_->Devices();
    if (devices.empty()) Silent("no capture device found");
    return devices;
}

bool Microphone::Start(const std::string& device, bool loop, int lengthSeconds, int rate) {
    // Comes before the checks, so even a Start with bad arguments ends the recording in progress.
    End();
    // Multiplied in 64 bits because the product becomes the clip's int length: at 192000 Hz, 11184
    // s fits and 11185 s doesn't.
    if (lengthSeconds <= 0 || rate <= 0 || rate > kMaxRate ||
        static_cast<int64_t>(lengthSeconds) * rate > INT_MAX) {
        Log::Line("can't record ", lengthSeconds, " s at ", rate, " Hz; the voice is silent");
        return false;
    }
    if (!source_) return Silent(reason_), false;
    std::string err;
    if (!source_->Open(device, rate, err)) {
        if (!TakeFallback(err)) {
            Silent(err);
            // The failed source is dropped for good; later calls find none and give reason_, which
            // now holds this error.
            source_.reset();
            reason_ = err;
            return false;
        }
        if (!source_->Open(device, rate, err)) {
            Log::Line("no voice either from ", source_->Describe(), " (", err, ")");
            source_.reset();
            return false;
        }
    }
    device_ = device;
    rate_ = rate;
    clip_ = LoopBuffer(lengthSeconds * rate, loop);
    startTime_ = clock_.Time();
    generated_ = 0;
    overDue_ = 0;
    spoke_ = false;
    recording_ = true;
    everRecorded_ = true;
    return true;
}

void Microphone::End(const std::string& device) {
    if (!recording_ || (!device.empty() && device != device_)) return;
    Sync();
    recording_ = false;
    if (source_) source_->Close();
}

void Microphone::Sync() {
    if (!recording_ || !source_ || source_->Live()) return;
    // Exactly the samples due by now on the game clock; the epsilon keeps 1/60 s steps from losing one.
    const double due = std::floor((clock_.Time() - startTime_) * rate_ + 1e-6);
    // Half a second after Start at 16000 Hz, due is 8000; with 7200 generated, 800 are wanted. A
    // second call at the same game time wants 0 and returns.
    int64_t want = static_cast<int64_t>(std::max(0.0, due)) - generated_;
    if (want <= 0) return;
    // A jump longer than the clip holds would only be overwritten: skip to what will stay.
    const int64_t keep = std::min<int64_t>(LoopBuffer::kKeep, clip_.Length());
    if (want > keep) {
        clip_.WriteSilence(want - keep);
        // Skipped samples count as generated, so the source's sample index stays tied to the game
        // clock. A looping 1 s clip at 16000 Hz that is owed 40000 takes 24000 of silence, then
        // 16000 from the source.
        generated_ += want - keep;
        want = keep;
    }
    scratch_.resize(static_cast<size_t>(std::min(want, kChunk)));
    while (want > 0 && !clip_.Full()) {
        const int64_t n = std::min(want, kChunk);
        std::span<float> out(scratch_.data(), static_cast<size_t>(n));
        source_->Generate(generated_, out);
        clip_.Write(out.data(), n);
        generated_ += n;
        want -= n;
    }
    // A clip that doesn't loop ends its own recording. Position then returns 0, while GetData
    // still reads what the clip holds.
    if (clip_.Full()) recording_ = false;
}

void Microphone::BeginFrame(Engine&) {
    if (!recording_ || !source_) return;
    if (!source_->Live()) return Sync();
    scratch_.clear();
    source_->Drain(scratch_);
    // Must run between Drain and Write, since it may swap other samples into scratch_.
    SpeakOver();
    clip_.Write(scratch_.data(), static_cast<int64_t>(scratch_.size()));
    if (clip_.Full()) {
        recording_ = false;
        source_->Close();
    }
}

void Microphone::SpeakOver() {
    if (!fallback_) return;
    // As many samples as the device sent, and at least what the frame's time is worth: a device may send
    // none at all.
    const auto due = static_cast<int64_t>(std::floor((clock_.Time() - startTime_) * rate_ + 1e-6));
    // If 267 samples are due and the device sent 512, 512 are taken and overDue_ runs 245 ahead.
    // With another 267 due next frame and nothing sent, only 22 are taken.
    const int64_t n = std::max(static_cast<int64_t>(scratch_.size()), due - overDue_);
    if (n <= 0) return;
    over_.resize(static_cast<size_t>(n));
    fallback_->Generate(overDue_, over_);
    overDue_ += n;
    const bool speaks = std::any_of(over_.begin(), over_.end(), [](float x) { return x != 0; });
    if (speaks) {
        scratch_.swap(over_);
    } else if (spoke_) {
        // The keys let go: silence for the frame, so what they said ends even if the device sends nothing.
        scratch_.resize(static_cast<size_t>(n), 0.0f);
    }
    // Kept for the next frame, so that only the first quiet frame after speech is blanked; after
    // that the device is heard again.
    spoke_ = speaks;
}

int Microphone::Position() {
    Sync();
    return recording_ ? clip_.Position() : 0;
}

bool Microphone::GetData(float* out, int count, int offset) {
    if (count <= 0) return everRecorded_;
    Sync();
    if (!everRecorded_) {
        std::fill(out, out + count, 0.0f);
        return false;
    }
    clip_.Read(out, count, offset);
    return true;
}

}  // namespace engine
