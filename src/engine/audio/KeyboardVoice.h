#pragma once

#include <functional>
#include <utility>

#include "engine/audio/VoiceSource.h"

namespace engine {

// {speak held, shout held}, read from the input once per batch of samples.
using VoiceKeys = std::function<std::pair<bool, bool>()>;

// How loud each key speaks: what the game hears as speaking and as shouting.
struct VoiceKeyLevels {
    float speak = 0;
    float shout = 0;
};

// A voice for players without a microphone: hold a key to speak or another to shout. Shouting wins when
// both are held.
class KeyboardVoice : public VoiceSource {
public:
    KeyboardVoice(VoiceKeys keys, VoiceKeyLevels levels) : keys_(std::move(keys)), levels_(levels) {}

    std::string Describe() const override {
        return "the keyboard (hold Space to speak, Shift+Space to shout)";
    }
    std::vector<std::string> Devices() override { return {"keyboard"}; }
    bool Open(const std::string&, int, std::string&) override { return true; }
    void Generate(int64_t first, std::span<float> out) override;

private:
    VoiceKeys keys_;
    VoiceKeyLevels levels_;
};

}  // namespace engine
