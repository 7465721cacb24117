/*
 * Forwards play, stop and volume calls to the AudioOutput service through a voice number, which
 * the source takes on its first Play and then reuses. A number of 0 means no voice yet, so there
 * is nothing to stop or query. SetVolume and SetClip store their values even when there is no
 * output.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

AudioOutput* AudioSource::Output() const {
    Engine* e = scene() ? scene()->GetEngine() : Engine::Current();
    return e ? e->Service<AudioOutput>() : nullptr;
}

void AudioSource::Play() {
    AudioOutput* out = Output();
    if (!out) return;
    if (voice_ == 0) voice_ = out->NewVoice();
    // The field is public and may have been set without SetVolume, so it is clamped here too.
    volume = std::clamp(volume, 0.0f, 1.0f);
    out->Play(voice_, clip, volume, loop);
}

void AudioSource::Stop() {
    if (voice_ == 0) return;
    if (AudioOutput* out = Output()) out->Stop(voice_);
}

bool AudioSource::IsPlaying() const {
    if (voice_ == 0) return false;
    AudioOutput* out = Output();
    return out && out->IsPlaying(voice_);
}

void AudioSource::SetVolume(float v) {
    volume = std::clamp(v, 0.0f, 1.0f);
    if (voice_ == 0) return;
    if (AudioOutput* out = Output()) out->SetVolume(voice_, volume);
}

void AudioSource::SetClip(ClipRef c) {
    Stop();
    clip = std::move(c);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
