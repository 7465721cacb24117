#include "engine/audio/AudioSetup.h"

#include <filesystem>
#include <iostream>

#include "engine/app/Options.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/SdlCapture.h"
#include "engine/audio/VoiceFile.h"
#include "engine/audio/VoiceTimeline.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Registry.h"

namespace engine {
namespace {
std::string Extension(const std::string& file) {
    return std::filesystem::path(file).extension().string();
}
// A run without a window (headless, or a screenshot) plays and hears nothing unless asked to.
bool Windowless(const Options& opts) {
    return opts.headless || !opts.screenshotScene.empty();
}
}  // namespace

bool IsVoiceFileName(const std::string& file) {
    const std::string ext = Extension(file);
    return ext == ".voice" || ext == ".wav" || ext == ".raw" || ext == ".f32";
}

std::unique_ptr<VoiceSource> LoadVoiceFile(const std::string& file, std::string& err) {
    if (Extension(file) == ".voice") return VoiceTimeline::Load(file, err);
    if (IsVoiceFileName(file)) return VoiceFile::Load(file, err);
    err = file + ": not a voice file (.voice, .wav, .raw or .f32)";
    return nullptr;
}

AudioOutput& SetupAudioOutput(Engine& engine, const Options& opts) {
    const bool device = !Windowless(opts) || opts.sound;
    return engine.AddService(std::make_unique<AudioOutput>(
        engine, device ? AudioOutput::Device::Open : AudioOutput::Device::None));
}

Microphone& SetupMicrophone(Engine& engine, const Options& opts, std::unique_ptr<VoiceSource> voice,
                            VoiceKeys keys) {
    std::unique_ptr<VoiceSource> source = std::move(voice);
    std::string reason;
    if (!source && (!opts.micDevice.empty() || !Windowless(opts))) {
        source = std::make_unique<SdlCapture>(opts.micDevice.empty() ? "default" : opts.micDevice);
    } else if (!source) {
        reason = std::string(opts.headless ? "a headless run" : "a screenshot") +
                 " hears nothing unless given --voice FILE or --mic NAME";
    }
    if (source) Log::Line("the voice comes from ", source->Describe());
    std::unique_ptr<VoiceSource> fallback;
    if (!Windowless(opts) && keys) fallback = std::make_unique<KeyboardVoice>(std::move(keys));
    return engine.AddService(
        std::make_unique<Microphone>(engine, std::move(source), reason, std::move(fallback)));
}

int PrintMicrophones() {
    std::string err;
    const auto devices = SdlCapture::SystemDevices(&err);
    if (!err.empty()) {
        std::cerr << "shouty: audio doesn't start (" << err << "); no microphones\n";
    } else if (devices.empty()) {
        std::cerr << "shouty: no microphones found\n";
    }
    for (const auto& d : devices) std::cout << d << "\n";
    return 0;
}

void RegisterAudioTypes(Registry& reg) {
    reg.Add<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake);
}

}  // namespace engine
