#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioOutput;

// Plays one clip at a time: Play cuts whatever this source was playing. Silent (but still bookkept) when the
// app has no audio output.
class AudioSource : public Component {
public:
    ClipRef clip;
    float volume = 1;  // 0..1
    bool loop = false;
    bool playOnAwake = false;

    AudioSource() = default;
    // A clone takes the settings, never the sound playing.
    AudioSource(const AudioSource& o)
        : Component(o), clip(o.clip), volume(o.volume), loop(o.loop), playOnAwake(o.playOnAwake) {}

    // Plays `clip` from its start. With no clip the source falls silent.
    void Play();
    void Stop();
    bool IsPlaying() const;
    void SetVolume(float v);
    // Like changing the clip on a playing source: what played stops.
    void SetClip(ClipRef c);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioOutput* Output() const;
    int voice_ = 0;
};

}  // namespace engine
