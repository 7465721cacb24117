#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioClip.h"

namespace game {

// The game's sound effects by name, through the one source on the main camera: a new effect cuts the
// one before. Clips are loaded on first use and kept for the run; there is no music.
class SoundManager {
public:
    static constexpr const char* SOUND_KEY = "sound_open";

    // 1 sound on (the default), -1 off.
    static int GetSoundOpen();
    static void SetSoundOpen(int value);
    static bool SoundEffects(const std::string& name, float vol);
    static void SoundEffectsDelay(const std::string& name, float delay_time);

    // How many times a clip was loaded from its resource (tests).
    static int LoadCount() { return loads_; }
    static void ResetStatics();

private:
    static std::map<std::string, engine::ClipRef> sound_dic;
    static int loads_;
};

}  // namespace game
