/*
 * Decides from the options which sound devices a run opens, and adds the output and microphone
 * services to the engine. Both choices rest on whether the run has a window: with one, devices
 * open by default; without one, only on request.
 */
#include "engine/app/AudioOptions.h"

#include <iostream>
#include <memory>

#include "engine/app/Options.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/SdlCapture.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {
// A run without a window (headless, or a screenshot) plays and hears nothing unless asked to.
bool Windowless(const Options& opts) {
    return opts.headless || !opts.screenshotScene.empty();
}
}  // namespace

AudioOutput& SetupAudioOutput(Engine& engine, const Options& opts) {
    const bool device = !Windowless(opts) || opts.sound;
    return engine.AddService(std::make_unique<AudioOutput>(
        engine, device ? AudioOutput::Device::Open : AudioOutput::Device::None));
}

Microphone& SetupMicrophone(Engine& engine, const Options& opts, std::unique_ptr<VoiceSource> voice,
                            VoiceKeys keys, VoiceKeyLevels levels) {
    // A loaded voice file wins over any device. Otherwise a named microphone is opened even
    // without a window, while "default" is used only with one. `reason` is filled just when no
    // source is left.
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
    // Keyboard voice needs a window, as no key events are read without one.
    if (!Windowless(opts) && keys) fallback = std::make_unique<KeyboardVoice>(std::move(keys), levels);
    return engine.AddService(
        std::make_unique<Microphone>(engine, std::move(source), reason, std::move(fallback)));
}

int PrintMicrophones(const std::string& program) {
    std::string err;
    const auto devices = SdlCapture::SystemDevices(&err);
    // Messages go to stderr and names to stdout, so a script reading the list sees device names
    // only. Finding none still gives status 0.
    if (!err.empty()) {
        std::cerr << program << ": audio doesn't start (" << err << "); no microphones\n";
    } else if (devices.empty()) {
        std::cerr << program << ": no microphones found\n";
    }
    for (const auto& d : devices) std::cout << d << "\n";
    return 0;
}

}  // namespace engine
