/*
 * Records from an SDL capture device across two threads. SDL's audio thread runs Callback, which
 * appends to pending_ through Receive; Drain moves that queue out on the caller's thread, and both
 * hold mutex_ while they touch it. Open keeps the name and rate so that Drain can reopen the same
 * device after it stops. Until that works, Drain supplies zeros for the time that passes.
 */
#include "engine/audio/SdlCapture.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {

// A stalled main thread must not grow the queue without end: keep the newest two seconds.
constexpr int kPendingSeconds = 2;
constexpr uint64_t kRetryMs = 3000;

// SDL gives len in bytes, Receive wants samples: 2048 bytes are 512 floats.
void Callback(void* self, Uint8* stream, int len) {
    static_cast<SdlCapture*>(self)->Receive(reinterpret_cast<const float*>(stream),
                                            len / static_cast<int>(sizeof(float)));
}

}  // namespace

SdlCapture::SdlCapture(std::string preferred) : preferred_(std::move(preferred)) {
    if (preferred_.empty()) preferred_ = "default";
    // SDL counts these calls, so the init and quit pair in SystemDevices doesn't shut down audio
    // that an instance still uses.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        sdlAudio_ = true;
    } else {
        initError_ = SDL_GetError();
    }
}

SdlCapture::~SdlCapture() {
    // The device has to be closed before the audio subsystem it belongs to is released.
    Close();
    if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::string> SdlCapture::SystemDevices(std::string* err) {
    std::vector<std::string> out;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (err) *err = SDL_GetError();
        return out;
    }
    const int n = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < n; ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) out.emplace_back(name);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return out;
}

std::vector<std::string> SdlCapture::Devices() {
    if (!sdlAudio_) return {};
    std::vector<std::string> out{preferred_};
    const int n = SDL_GetNumAudioDevices(1);
    // Some systems list nothing yet open a default device fine; an empty list with "default" wanted still
    // offers it, and Open tells.
    for (int i = 0; i < n; ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, 1); name && name != preferred_)
            out.emplace_back(name);
    return out;
}

bool SdlCapture::OpenDevice(std::string& err) {
    SDL_AudioSpec want{};
    want.freq = rate_;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = Callback;
    want.userdata = this;
    // Exactly this format: SDL converts from whatever the hardware records.
    device_ = SDL_OpenAudioDevice(name_ == "default" ? nullptr : name_.c_str(), 1, &want, nullptr, 0);
    if (device_ == 0) return err = SDL_GetError(), false;
    // SDL opens devices paused; without this call no samples would arrive.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

bool SdlCapture::Open(const std::string& device, int rate, std::string& err) {
    Close();
    if (!sdlAudio_) return err = "audio doesn't start: " + initError_, false;
    name_ = device.empty() ? preferred_ : device;
    // Set after Close, while no callback runs, because Receive reads it on the device's thread
    // without a lock of its own here.
    rate_ = rate;
    if (!OpenDevice(err)) {
        err = "can't open the microphone \"" + name_ + "\": " + err;
        return false;
    }
    return true;
}

void SdlCapture::Close() {
    if (device_) SDL_CloseAudioDevice(device_);  // waits for the callback to finish
    device_ = 0;
    lost_ = false;
    // Taken only after the device is closed: the closing call waits for the callback, and the
    // callback may be waiting for this mutex in Receive.
    std::lock_guard lock(mutex_);
    pending_.clear();
}

void SdlCapture::Receive(const float* samples, int count) {
    std::lock_guard lock(mutex_);
    pending_.insert(pending_.end(), samples, samples + count);
    // At 16000 Hz the cap is 32000 samples; beyond that the oldest are erased from the front.
    const size_t cap = static_cast<size_t>(rate_) * kPendingSeconds;
    if (pending_.size() > cap)
        pending_.erase(pending_.begin(), pending_.end() - static_cast<std::ptrdiff_t>(cap));
}

void SdlCapture::Drain(std::vector<float>& out) {
    // OpenDevice leaves the device running, so a stopped status means SDL lost it. Testing lost_
    // keeps the message and the timers to once per loss.
    if (device_ && !lost_ && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) {
        Log::Line("the microphone \"", name_, "\" went away; the voice is silent until it comes back");
        lost_ = true;
        lostAtMs_ = SDL_GetTicks64();
        retryAtMs_ = lostAtMs_ + kRetryMs;
    }
    if (lost_) {
        // Time goes on in silence, so the meter reads 0 rather than the last thing heard.
        const uint64_t now = SDL_GetTicks64();
        // 16 ms at 16000 Hz gives 256 zeros. Moving lostAtMs_ up to now afterwards keeps the next
        // call from paying for the same time again.
        out.insert(out.end(), static_cast<size_t>((now - lostAtMs_) * static_cast<uint64_t>(rate_) / 1000),
                   0.0f);
        lostAtMs_ = now;
        if (now >= retryAtMs_) {
            retryAtMs_ = now + kRetryMs;
            SDL_CloseAudioDevice(device_);
            std::string err;
            if (OpenDevice(err)) {
                lost_ = false;
                Log::Line("the microphone \"", name_, "\" is back");
            } else {
                // lost_ stays true, so silence goes on and the next try comes after kRetryMs.
                device_ = 0;
            }
        }
        return;
    }
    std::lock_guard lock(mutex_);
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

}  // namespace engine
