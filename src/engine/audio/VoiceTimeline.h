#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/VoiceSource.h"

namespace engine {

// A scripted voice: lines of "<seconds> <loudness>", "#" to the end of a line is a comment. Each loudness
// holds from its time (0 = the moment recording starts) until the next line's; before the first line there
// is silence. Loudness is what the meter reads at the default sensitivity (walking from 1.2, jumping from 8).
class VoiceTimeline : public VoiceSource {
public:
    // A point later than this is surely a typing slip (and would overflow a sample count).
    static constexpr double kMaxTime = 1e6;
    // Hours of one line a frame; a larger file is no timeline.
    static constexpr size_t kMaxFileBytes = size_t{4} << 20;

    struct Point {
        double time = 0;
        float loudness = 0;
    };

    // Nothing, with `err` naming the line and what is wrong with it, if any line is bad.
    static std::unique_ptr<VoiceTimeline> Parse(std::string_view text, std::string& err);
    static std::unique_ptr<VoiceTimeline> Load(const std::string& file, std::string& err);

    const std::vector<Point>& Points() const { return points_; }
    float LoudnessAt(double seconds) const;

    std::string Describe() const override { return "voice timeline " + name_; }
    std::vector<std::string> Devices() override { return {Describe()}; }
    bool Open(const std::string& device, int rate, std::string& err) override;
    void Generate(int64_t first, std::span<float> out) override;

private:
    std::vector<Point> points_;
    std::vector<int64_t> starts_;  // first sample of each point at the open rate
    std::string name_ = "(text)";
};

}  // namespace engine
