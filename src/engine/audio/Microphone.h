#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/LoopBuffer.h"
#include "engine/audio/VoiceSource.h"
#include "engine/core/Engine.h"

namespace engine {

class Clock;

// The game's microphone: records one voice source into a looping mono clip, on the main thread. Sources on
// the game clock (files, timelines, the keyboard) are brought up to the current game time whenever the clip
// is read; a live device is drained once a frame. With no source, or one that fails, nothing records and
// every sample reads 0; the log says why, once. A fallback source (the keyboard, in a window) takes over
// from one that fails, and speaks over a live device whenever it has something to say: a device that opens
// but hears nothing (no real microphone behind it) must not silence the keys.
class Microphone : public EngineService {
public:
    // `source` may be null: no microphone, for `reason`. `fallback` (may be null) takes over when the source
    // is missing, lists no device or can't open one.
    Microphone(Engine& engine, std::unique_ptr<VoiceSource> source, std::string reason = {},
               std::unique_ptr<VoiceSource> fallback = nullptr);
    ~Microphone() override;
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;

    std::vector<std::string> ListDevices();
    // Restarts the clip if already recording. False (and silence) if nothing can record.
    bool Start(const std::string& device, bool loop, int lengthSeconds, int rate);
    // Ends the recording if `device` is the one recording (or empty). The clip keeps what it holds.
    void End(const std::string& device = {});
    bool IsRecording() const { return recording_; }
    // Index of the newest sample in the clip; 0 when not recording. The samples p - n + 1 .. p are recorded
    // data, so a meter reading the window ending at p reads exactly what was heard.
    int Position();
    // `count` samples of the clip from `offset` on, wrapping at its end; 0 where nothing was recorded.
    // False (all zeros) when nothing was ever recorded.
    bool GetData(float* out, int count, int offset);

    // The source delivers in real time (a device): a headless run must keep to the wall clock.
    bool PacedByDevice() const { return source_ && source_->Live(); }
    // "the microphone", "voice file a.voice", ... or "none".
    std::string SourceName() const { return source_ ? source_->Describe() : "none"; }
    int Rate() const { return rate_; }
    const LoopBuffer& Clip() const { return clip_; }

    void BeginFrame(Engine& e) override;

private:
    void Sync();
    void Silent(const std::string& why);
    bool TakeFallback(const std::string& why);
    // The fallback's samples for this frame in place of the device's, if it has anything to say.
    void SpeakOver();

    Clock& clock_;
    std::unique_ptr<VoiceSource> source_;
    std::unique_ptr<VoiceSource> fallback_;
    std::string reason_;
    bool told_ = false;
    bool recording_ = false;
    bool everRecorded_ = false;
    std::string device_;
    int rate_ = 0;
    double startTime_ = 0;
    int64_t generated_ = 0;  // samples asked of a clocked source since Start
    int64_t overDue_ = 0;    // samples the fallback was asked for over a live device since Start
    std::vector<float> over_;
    bool spoke_ = false;  // the fallback spoke over the device last frame
    LoopBuffer clip_;
    std::vector<float> scratch_;
};

}  // namespace engine
