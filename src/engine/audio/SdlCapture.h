#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/VoiceSource.h"

namespace engine {

// The real microphone, through SDL capture. The device's thread hands samples over in a mutex-guarded
// queue; the main thread drains it whenever the game reads the microphone, so game code only ever sees its
// own buffer. A device that
// goes away (unplugged) is logged once, heard as silence and tried again every few seconds.
class SdlCapture : public VoiceSource {
public:
    // `preferred` is listed first and opened by "default": the system's default device.
    explicit SdlCapture(std::string preferred = "default");
    ~SdlCapture() override;
    SdlCapture(const SdlCapture&) = delete;
    SdlCapture& operator=(const SdlCapture&) = delete;

    // The capture devices SDL knows, by name. Empty, with `err` set, when audio can't start at all.
    static std::vector<std::string> SystemDevices(std::string* err = nullptr);

    std::string Describe() const override { return "the microphone"; }
    std::vector<std::string> Devices() override;
    bool Open(const std::string& device, int rate, std::string& err) override;
    void Close() override;
    bool Live() const override { return true; }
    void Drain(std::vector<float>& out) override;

    // The device's thread.
    void Receive(const float* samples, int count);

private:
    bool OpenDevice(std::string& err);

    std::string preferred_;
    bool sdlAudio_ = false;
    std::string initError_;
    uint32_t device_ = 0;
    std::string name_;  // as opened
    int rate_ = 0;
    bool lost_ = false;
    uint64_t lostAtMs_ = 0;  // last time silence was owed up to, or the device was retried
    uint64_t retryAtMs_ = 0;

    std::mutex mutex_;
    std::vector<float> pending_;
};

}  // namespace engine
