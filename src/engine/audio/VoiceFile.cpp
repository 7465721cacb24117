/*
 * Loads a recording as mono floats at kRawRate and plays it back by sample index. Load picks the
 * raw or the WAV reader by extension, Open prepares a copy at the recording's rate, and Generate
 * reads from that copy, so Open has to come first.
 */
#include "engine/audio/VoiceFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/audio/AudioConvert.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// The comparison is exact: any other extension, ".RAW" included, goes to the WAV loader.
bool IsRaw(const std::string& file) {
    const std::string ext = std::filesystem::path(file).extension().string();
    return ext == ".raw" || ext == ".f32";
}

bool LoadRaw(const std::string& file, std::vector<float>& out, std::string& err) {
    const auto maxBytes = static_cast<size_t>(kMaxWavSeconds * VoiceFile::kRawRate) * sizeof(float);
    auto bytes = Files::ReadAll(file, maxBytes, &err);
    if (!bytes) return false;
    // A 10-byte file is refused, since a sample takes 4 bytes.
    if (bytes->size() % sizeof(float) != 0)
        return err = file + ": " + std::to_string(bytes->size()) +
                     " bytes is not a whole number of float32 samples",
               false;
    out.resize(bytes->size() / sizeof(float));
    std::memcpy(out.data(), bytes->data(), bytes->size());
    // A NaN or infinity would carry into whatever is computed from the samples, so the first one
    // rejects the file.
    for (size_t i = 0; i < out.size(); ++i)
        if (!std::isfinite(out[i]))
            return err = file + ": sample " + std::to_string(i) + " is not a number", false;
    return true;
}

}  // namespace

std::unique_ptr<VoiceFile> VoiceFile::Load(const std::string& file, std::string& err) {
    std::vector<float> samples;
    const bool ok =
        IsRaw(file) ? LoadRaw(file, samples, err) : LoadWavAsFloat(file, 1, kRawRate, samples, err);
    if (!ok) return nullptr;
    return std::make_unique<VoiceFile>(std::filesystem::path(file).filename().string(), std::move(samples));
}

VoiceFile::VoiceFile(std::string name, std::vector<float> mono16k)
    : name_(std::move(name)), source_(std::move(mono16k)) {}

bool VoiceFile::Open(const std::string&, int rate, std::string& err) {
    // source_ stays untouched, so each Open converts from the loaded samples and not from an
    // earlier conversion.
    if (rate == kRawRate) return playing_ = source_, true;
    return ConvertFloat(source_, 1, kRawRate, 1, rate, playing_, err);
}

void VoiceFile::Generate(int64_t first, std::span<float> out) {
    const auto size = static_cast<int64_t>(playing_.size());
    for (size_t k = 0; k < out.size(); ++k) {
        const int64_t i = first + static_cast<int64_t>(k);
        out[k] = i < size ? playing_[static_cast<size_t>(i)] : 0.0f;
    }
}

}  // namespace engine
