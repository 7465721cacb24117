/*
 * Chooses the loader for a voice file by its extension and registers the AudioSource component
 * with its fields. The extension is compared with its dot and in lower case only, so "take.WAV" is
 * refused.
 */
#include "engine/audio/AudioSetup.h"

#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/audio/VoiceFile.h"
#include "engine/audio/VoiceTimeline.h"
#include "engine/core/Registry.h"

namespace engine {
namespace {
std::string Extension(const std::string& file) {
    return std::filesystem::path(file).extension().string();
}
}  // namespace

bool IsVoiceFileName(const std::string& file) {
    const std::string ext = Extension(file);
    return ext == ".voice" || ext == ".wav" || ext == ".raw" || ext == ".f32";
}

std::unique_ptr<VoiceSource> LoadVoiceFile(const std::string& file, std::string& err) {
    // Must come before the next test, which accepts ".voice" as well and would send a timeline to
    // the recording loader.
    if (Extension(file) == ".voice") return VoiceTimeline::Load(file, err);
    if (IsVoiceFileName(file)) return VoiceFile::Load(file, err);
    err = file + ": not a voice file (.voice, .wav, .raw or .f32)";
    return nullptr;
}

void RegisterAudioTypes(Registry& reg) {
    reg.Add<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake);
}

}  // namespace engine
