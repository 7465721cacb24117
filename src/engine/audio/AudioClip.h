#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Registry.h"

namespace engine {

class Resources;

// A sound effect, decoded once into the mixer's format (float32, interleaved stereo, 44100 Hz) so playing it
// costs nothing but the mix.
class AudioClip {
public:
    static constexpr int kChannels = 2;
    static constexpr int kRate = 44100;

    // `samples` are interleaved, kChannels to a frame.
    AudioClip(std::string name, std::vector<float> samples);

    // A clip by resource path: "sound/click" is <assets>/sound/click.wav; a bare name looks in sound/.
    // Missing or broken: nothing, and one log line saying which and why.
    static std::shared_ptr<const AudioClip> Load(const Resources& res, std::string_view path);

    const std::string& Name() const { return name_; }
    const std::vector<float>& Samples() const { return samples_; }
    size_t Frames() const { return samples_.size() / kChannels; }
    double Duration() const { return static_cast<double>(Frames()) / kRate; }

private:
    std::string name_;
    std::vector<float> samples_;
};

using ClipRef = std::shared_ptr<const AudioClip>;

// Scene data names a clip by resource path; null or "" is no clip. A path that names no file loads as no
// clip (silence, logged) rather than failing the scene.
template <>
struct FieldCodec<ClipRef> {
    static bool Read(const Json& j, ClipRef& out, FieldContext& ctx, std::string& err);
};

}  // namespace engine
