#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace engine {

class Clock;

// The sound card: mixes every playing voice (one per audio source) into one SDL output device, opened once.
// Without a device the bookkeeping goes on unchanged, so sources behave the same and tests can see what
// played; only nothing is heard.
class AudioOutput : public EngineService {
public:
    enum class Device {
        Open,  // open the system's output device; log once and go silent if there is none
        None,  // headless: never touch a device
    };

    struct PlayRecord {
        std::string clip;  // "" when the source had no clip: silence
        float volume = 0;
        int voice = 0;
        int64_t frame = 0;
    };

    AudioOutput(Engine& engine, Device device);
    ~AudioOutput() override;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool HasDevice() const { return device_ != 0; }

    // A voice is a source's slot in the mix: what it plays next cuts what it played before.
    int NewVoice() { return nextVoice_++; }
    void Play(int voice, ClipRef clip, float volume, bool loop);
    void Stop(int voice);
    void SetVolume(int voice, float volume);
    // Judged on the unscaled game clock (sound ignores the time scale), the same with or without a device.
    bool IsPlaying(int voice) const;

    // What tests and tools see: the newest plays, and the clips sounding now.
    const std::deque<PlayRecord>& PlayLog() const { return log_; }
    int64_t PlayCount() const { return plays_; }
    std::vector<std::string> Sounding() const;

    // Adds `frames` frames of every voice into `out` (interleaved stereo, zeroed first) and advances them.
    // The device's callback; tests call it when no device is open.
    void Mix(float* out, int frames);

    void BeginFrame(Engine& e) override;

private:
    struct Voice {
        int id = 0;
        ClipRef clip;
        float volume = 1;
        bool loop = false;
        double start = 0;  // unscaled game time
        size_t frame = 0;  // mix position
        bool done = false;
    };
    Voice* Find(int voice);
    const Voice* Find(int voice) const;
    // Judged on the clock alone, whatever the mix has reached.
    bool PlayingByClock(const Voice& v) const;

    Clock& clock_;
    uint32_t device_ = 0;
    bool sdlAudio_ = false;
    int nextVoice_ = 1;
    mutable std::mutex mutex_;  // voices_ is shared with the device's thread
    std::vector<Voice> voices_;
    std::deque<PlayRecord> log_;
    int64_t plays_ = 0;
};

}  // namespace engine
