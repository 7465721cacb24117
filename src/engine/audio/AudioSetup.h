#pragma once

#include <memory>
#include <string>

namespace engine {

class Registry;
class VoiceSource;

// The voice source a --voice file names, by extension: ".voice" a loudness timeline, ".wav", ".raw" or
// ".f32" a recording. Null, with `err` set, if the file is missing or bad.
std::unique_ptr<VoiceSource> LoadVoiceFile(const std::string& file, std::string& err);
bool IsVoiceFileName(const std::string& file);

void RegisterAudioTypes(Registry& reg);

}  // namespace engine
