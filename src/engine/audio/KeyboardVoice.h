#pragma once

#include <functional>
#include <utility>

#include "engine/audio/VoiceSource.h"

namespace engine {

// Which of the voice keys are held, read from the input once per batch of samples.
struct VoiceKeysHeld {
    bool speak = false;
    bool shout = false;
    bool scream = false;
};
using VoiceKeys = std::function<VoiceKeysHeld()>;

// How loud each key speaks: what the game hears as speaking, shouting and screaming (0: no scream key).
struct VoiceKeyLevels {
    float speak = 0;
    float shout = 0;
    float scream = 0;
};

// A voice for players without a microphone: hold a key to speak, another to shout, a third to scream, for
// what only the loudest voice does. The loudest held wins.
class KeyboardVoice : public VoiceSource {
public:
    KeyboardVoice(VoiceKeys keys, VoiceKeyLevels levels) : keys_(std::move(keys)), levels_(levels) {}

    std::string Describe() const override {
        return levels_.scream > 0
                   ? "the keyboard (hold Space to speak, Shift+Space to shout, Ctrl+Space to scream)"
                   : "the keyboard (hold Space to speak, Shift+Space to shout)";
    }
    std::vector<std::string> Devices() override { return {"keyboard"}; }
    bool Open(const std::string&, int, std::string&) override { return true; }
    void Generate(int64_t first, std::span<float> out) override;

private:
    VoiceKeys keys_;
    VoiceKeyLevels levels_;
};

}  // namespace engine
