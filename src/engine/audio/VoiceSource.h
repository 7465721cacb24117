#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Where the microphone's samples come from. Either a live device, drained as it is read, or a source
// computed on the game clock: Generate is asked for exactly the samples due by the current game time.
class VoiceSource {
public:
    virtual ~VoiceSource() = default;

    // For messages: "the microphone", "voice file a.wav", ...
    virtual std::string Describe() const = 0;
    virtual std::vector<std::string> Devices() = 0;
    // Begins a recording at `rate` samples per second. False, with `err` set, if it can't.
    virtual bool Open(const std::string& device, int rate, std::string& err) = 0;
    virtual void Close() {}

    // True: samples arrive in real time through Drain. False: Generate computes them on the game clock.
    virtual bool Live() const { return false; }
    // Samples `first` .. `first + out.size()` of the recording (counted from Open).
    virtual void Generate(int64_t first, std::span<float> out) {
        (void)first, std::fill(out.begin(), out.end(), 0.0f);
    }
    // Appends what arrived since the last call.
    virtual void Drain(std::vector<float>& out) { (void)out; }
};

// Samples that the loudness meter (mean |x| of a window, times 75 at the default sensitivity) reads back as
// `loudness` over any window: a square wave of amplitude loudness / 75. Amplitudes above 1 are kept, so a
// scripted 80 still reads 80 even though a real microphone tops out at 75.
inline float LoudnessSample(float loudness, int64_t index) {
    const float a = loudness / 75.0f;
    return (index & 1) ? -a : a;
}

}  // namespace engine
