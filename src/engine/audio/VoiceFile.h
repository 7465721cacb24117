#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/VoiceSource.h"

namespace engine {

// A recorded voice played into the microphone on the game clock: a WAV in any format SDL reads, or raw
// float32 mono at 16000 Hz (".raw", ".f32"). After its end the microphone hears silence.
class VoiceFile : public VoiceSource {
public:
    static constexpr int kRawRate = 16000;

    static std::unique_ptr<VoiceFile> Load(const std::string& file, std::string& err);
    VoiceFile(std::string name, std::vector<float> mono16k);

    size_t SampleCount() const { return source_.size(); }

    std::string Describe() const override { return "voice file " + name_; }
    std::vector<std::string> Devices() override { return {Describe()}; }
    bool Open(const std::string& device, int rate, std::string& err) override;
    void Generate(int64_t first, std::span<float> out) override;

private:
    std::string name_;
    std::vector<float> source_;   // mono, kRawRate
    std::vector<float> playing_;  // at the rate of the recording
};

}  // namespace engine
