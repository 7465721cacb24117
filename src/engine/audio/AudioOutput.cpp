/*
 * Mixes the playing voices into one SDL device, whose thread calls Mix while the game's thread
 * starts, changes and stops voices. The list of voices is shared between them and guarded by
 * mutex_. Each voice carries two measures of progress: its start on the game clock, which answers
 * whether it is playing, and its mix position, which says what is heard next. BeginFrame removes
 * voices once they are over.
 */
#include "engine/audio/AudioOutput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr size_t kLogKeep = 1024;

// SDL gives the length in bytes: 8192 bytes at 8 bytes to a stereo frame are 1024 frames.
void Callback(void* self, Uint8* stream, int len) {
    static_cast<AudioOutput*>(self)->Mix(reinterpret_cast<float*>(stream),
                                         len / static_cast<int>(sizeof(float) * AudioClip::kChannels));
}

}  // namespace

AudioOutput::AudioOutput(Engine& engine, Device device) : clock_(engine.GetClock()) {
    if (device == Device::None) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Line("no audio output (", SDL_GetError(), "); sounds are silent");
        return;
    }
    // Noted apart from device_, so the destructor also quits the subsystem when opening the device
    // fails.
    sdlAudio_ = true;
    SDL_AudioSpec want{};
    want.freq = AudioClip::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioClip::kChannels;
    want.samples = 1024;
    want.callback = Callback;
    want.userdata = this;
    // No changes allowed: SDL converts from the clips' format to whatever the hardware wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        Log::Line("no audio output device (", SDL_GetError(), "); sounds are silent");
        return;
    }
    // A device opens paused. Its thread starts calling Mix after this, so the setup must be
    // complete by now.
    SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
    // Closing ends the callbacks, so Mix can't run on members that are being destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
    if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Callers of both overloads hold mutex_, and the pointer is good only until voices_ changes.
AudioOutput::Voice* AudioOutput::Find(int voice) {
    for (auto& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

const AudioOutput::Voice* AudioOutput::Find(int voice) const {
    for (const auto& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

void AudioOutput::Play(int voice, ClipRef clip, float volume, bool loop) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    // Reads the clip's name before the clip is moved into the voice below. The log is untouched by
    // Mix and needs no lock.
    log_.push_back({clip ? clip->Name() : std::string(), volume, voice, clock_.FrameCount()});
    if (log_.size() > kLogKeep) log_.pop_front();
    ++plays_;
    std::lock_guard lock(mutex_);
    Voice* v = Find(voice);
    if (!v) v = &voices_.emplace_back();
    *v = Voice{voice, std::move(clip), volume, loop, clock_.UnscaledTime(), 0, false};
}

void AudioOutput::Stop(int voice) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void AudioOutput::SetVolume(int voice, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(voice)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioOutput::PlayingByClock(const Voice& v) const {
    if (!v.clip || v.clip->Frames() == 0) return false;
    // The small margin absorbs rounding in the time difference: a clip of 44100 frames started at
    // 2.0 counts as over at 3.0, even if the difference comes out a hair under 1.
    return v.loop || clock_.UnscaledTime() - v.start < v.clip->Duration() - 1e-9;
}

bool AudioOutput::IsPlaying(int voice) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(voice);
    return v && PlayingByClock(*v);
}

std::vector<std::string> AudioOutput::Sounding() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& v : voices_)
        if (PlayingByClock(v)) out.push_back(v.clip->Name());
    return out;
}

void AudioOutput::Mix(float* out, int frames) {
    const size_t n = static_cast<size_t>(std::max(frames, 0));
    std::fill(out, out + n * AudioClip::kChannels, 0.0f);
    std::lock_guard lock(mutex_);
    for (auto& v : voices_) {
        if (v.done || !v.clip) continue;
        const auto& s = v.clip->Samples();
        const size_t total = v.clip->Frames();
        size_t i = 0;
        while (i < n) {
            if (v.frame >= total) {
                if (!v.loop) {
                    v.done = true;
                    break;
                }
                v.frame = 0;
            }
            // Copies up to the end of the buffer or of the clip, whichever is nearer. A looping
            // clip of 300 frames fills 1024 in runs of 300, 300, 300 and 124, and goes on from
            // frame 124 next time.
            const size_t run = std::min(n - i, total - v.frame);
            const float* src = s.data() + v.frame * AudioClip::kChannels;
            float* dst = out + i * AudioClip::kChannels;
            for (size_t k = 0; k < run * AudioClip::kChannels; ++k) dst[k] += src[k] * v.volume;
            v.frame += run;
            i += run;
        }
        if (!v.loop && v.frame >= total) v.done = true;
    }
    // Clamped only after all voices are added: two samples of 0.8 make 1.6, which becomes 1.
    for (size_t k = 0; k < n * AudioClip::kChannels; ++k) out[k] = std::clamp(out[k], -1.0f, 1.0f);
}

void AudioOutput::BeginFrame(Engine&) {
    // Finished voices go here, on the main thread, so a clip is never freed on the device's thread. The clock
    // has the last word, so a source reports the same with or without a device.
    std::lock_guard lock(mutex_);
    // With a device, a voice the mix has finished stays until its time on the clock is up too;
    // without one, the clock alone decides.
    std::erase_if(voices_,
                  [this](const Voice& v) { return (!device_ || v.done || !v.clip) && !PlayingByClock(v); });
}

}  // namespace engine
