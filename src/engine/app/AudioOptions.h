#pragma once

#include <memory>
#include <string>

#include "engine/audio/KeyboardVoice.h"

namespace engine {

class Engine;
class AudioOutput;
class Microphone;
class VoiceSource;
struct Options;

// Adds the audio output service: the system's device in a window (or headless with --sound), none otherwise.
AudioOutput& SetupAudioOutput(Engine& engine, const Options& opts);

// Adds the microphone service for this run: `voice` (the --voice file, loaded) if given; else SDL capture
// of --mic (or, in a window, the default device); else, headless, none. In a window `keys` (the keyboard's
// speak and shout keys, as loud as `levels`) takes over when no microphone records.
Microphone& SetupMicrophone(Engine& engine, const Options& opts, std::unique_ptr<VoiceSource> voice,
                            VoiceKeys keys = {}, VoiceKeyLevels levels = {});

// --list-mics: the capture devices, one a line, on stdout. The process exit status.
int PrintMicrophones(const std::string& program);

}  // namespace engine
