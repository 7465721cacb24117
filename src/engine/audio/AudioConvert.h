#pragma once

#include <string>
#include <vector>

namespace engine {

// Decodes a WAV file (any format SDL reads: 8/16/24/32-bit PCM, float, ADPCM, A-law, mu-law) into
// interleaved float32 samples with the given channel count and rate. False, with `err` set, if the file is
// missing, broken or can't be converted.
bool LoadWavAsFloat(const std::string& file, int channels, int rate, std::vector<float>& out,
                    std::string& err);

// Resamples interleaved float32 audio between rates and channel counts.
bool ConvertFloat(const std::vector<float>& in, int inChannels, int inRate, int channels, int rate,
                  std::vector<float>& out, std::string& err);

}  // namespace engine
