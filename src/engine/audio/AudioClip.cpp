/*
 * Loads sound clips by resource path and reads them from scene data. Load checks the path, finds
 * the file, and returns the copy shared through Resources or decodes and shares a new one. The
 * scene reader goes through Load, so a missing or broken file gives a null clip and a log line,
 * not a failed scene.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioConvert.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"

namespace engine {

// Frames() rounds down, so 7 samples count as 3 frames and the seventh is dropped.
AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {
    samples_.resize(Frames() * kChannels);  // whole frames only
}

std::shared_ptr<const AudioClip> AudioClip::Load(const Resources& res, std::string_view path) {
    const std::string name(path);
    if (!Resources::IsSafePath(path)) {
        Log::Line("sound clip \"", name, "\" is not a resource path; playing silence");
        return nullptr;
    }
    std::string_view dir = "sound", rest = path;
    // Only the first slash splits: "ui/menu/click" looks in "ui" for "menu/click".
    if (auto slash = path.find('/'); slash != std::string_view::npos) {
        dir = path.substr(0, slash);
        rest = path.substr(slash + 1);
    }
    auto file = res.FindFile(dir, rest, {".wav", ".WAV"});
    if (!file) {
        Log::Line("no sound clip ", name, " (no ", res.Root(), "/", dir, "/", rest, ".wav); playing silence");
        return nullptr;
    }
    // Decoded once a run: a level started again doesn't decode its sounds again.
    const std::string key = "sound clip " + name + '\x1f' + *file;
    // The cast is unchecked, so keys of this form must hold nothing but an AudioClip. Failed loads
    // aren't shared and are tried again.
    if (auto kept = res.Shared(key)) return std::static_pointer_cast<const AudioClip>(kept);
    std::vector<float> samples;
    std::string err;
    if (!LoadWavAsFloat(*file, kChannels, kRate, samples, err)) {
        Log::Line("can't read sound clip ", name, ": ", err, "; playing silence");
        return nullptr;
    }
    auto clip = std::make_shared<const AudioClip>(name, std::move(samples));
    res.Share(key, clip);
    return clip;
}

bool FieldCodec<ClipRef>::Read(const Json& j, ClipRef& out, FieldContext& ctx, std::string& err) {
    if (j.is_null()) return out = nullptr, true;
    if (!j.is_string()) return err = "expected a sound resource path, got " + JsonKind(j), false;
    const std::string path = j.get<std::string>();
    if (path.empty()) return out = nullptr, true;
    // Tested before Load, which would only log an unsafe path; here it is an error in the scene
    // data.
    if (!Resources::IsSafePath(path)) return err = "\"" + path + "\" is not a resource path", false;
    if (!ctx.resources) return err = "no resources to load \"" + path + "\" from", false;
    out = AudioClip::Load(*ctx.resources, path);
    return true;
}

}  // namespace engine
