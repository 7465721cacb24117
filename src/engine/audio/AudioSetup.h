#pragma once

#include <memory>
#include <string>

#include "engine/audio/KeyboardVoice.h"

namespace engine {

class Engine;
class Registry;
class AudioOutput;
class Microphone;
class VoiceSource;
struct Options;

// The voice source a --voice file names, by extension: ".voice" a loudness timeline, ".wav", ".raw" or
// ".f32" a recording. Null, with `err` set, if the file is missing or bad.
std::unique_ptr<VoiceSource> LoadVoiceFile(const std::string& file, std::string& err);
bool IsVoiceFileName(const std::string& file);

// Adds the audio output service: the system's device in a window (or headless with --sound), none otherwise.
AudioOutput& SetupAudioOutput(Engine& engine, const Options& opts);

// Adds the microphone service for this run: `voice` (the --voice file, loaded) if given; else SDL capture
// of --mic (or, in a window, the default device); else, headless, none. In a window `keys` (the keyboard's
// speak and shout keys) takes over when no microphone records.
Microphone& SetupMicrophone(Engine& engine, const Options& opts, std::unique_ptr<VoiceSource> voice,
                            VoiceKeys keys = {});

// --list-mics: the capture devices, one a line, on stdout. The process exit status.
int PrintMicrophones();

void RegisterAudioTypes(Registry& reg);

}  // namespace engine
