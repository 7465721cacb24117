#pragma once

#include <functional>
#include <utility>

#include "engine/audio/VoiceSource.h"

namespace engine {

// {speak held, shout held}, read from the input once per batch of samples.
using VoiceKeys = std::function<std::pair<bool, bool>()>;

// A voice for players without a microphone: hold a key to speak (loudness 3: walking) or another to shout
// (loudness 12: jumping). Shouting wins when both are held.
class KeyboardVoice : public VoiceSource {
public:
    static constexpr float kSpeak = 3;
    static constexpr float kShout = 12;

    explicit KeyboardVoice(VoiceKeys keys) : keys_(std::move(keys)) {}

    std::string Describe() const override {
        return "the keyboard (hold Space to speak, Shift+Space to shout)";
    }
    std::vector<std::string> Devices() override { return {"keyboard"}; }
    bool Open(const std::string&, int, std::string&) override { return true; }
    void Generate(int64_t first, std::span<float> out) override;

private:
    VoiceKeys keys_;
};

}  // namespace engine
