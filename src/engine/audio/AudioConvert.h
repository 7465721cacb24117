#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What a WAV of ours may be: a sound effect or a voice recording. Anything else is refused before it is
// decoded.
constexpr size_t kMaxWavBytes = size_t{64} << 20;
constexpr uint32_t kMinWavRate = 8000, kMaxWavRate = 192000, kMaxWavChannels = 8;
constexpr double kMaxWavSeconds = 600;

// Decodes a WAV file (any format SDL reads: 8/16/24/32-bit PCM, float, ADPCM, A-law, mu-law) into
// interleaved float32 samples with the given channel count and rate. False, with `err` set, if the file is
// missing, broken, beyond the limits above or can't be converted.
bool LoadWavAsFloat(const std::string& file, int channels, int rate, std::vector<float>& out,
                    std::string& err);

// Resamples interleaved float32 audio between rates and channel counts.
bool ConvertFloat(const std::vector<float>& in, int inChannels, int inRate, int channels, int rate,
                  std::vector<float>& out, std::string& err);

}  // namespace engine
