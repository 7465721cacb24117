/*
 * Turns a text script of times and loudnesses into samples. Parse checks each line and builds
 * points_ in time order, Open converts those times to sample indices in starts_ for the chosen
 * rate, and Generate walks starts_ to find the point in force at each sample. Both lists share
 * their indices, and both searches rely on the order that Parse enforces. Before the first point
 * the voice is silent; the last point holds without end.
 */
#include "engine/audio/VoiceTimeline.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "engine/io/Files.h"

namespace engine {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// One number, then the rest of the line.
bool Number(std::string_view& s, double& out) {
    s = Trim(s);
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    // A number must end at a space or the end of the line: "1.5x" fails, while "1.5 20" gives 1.5
    // and leaves " 20" for the next call.
    if (ec != std::errc() || (p != end && !IsSpace(*p))) return false;
    s.remove_prefix(static_cast<size_t>(p - s.data()));
    return true;
}

}  // namespace

std::unique_ptr<VoiceTimeline> VoiceTimeline::Parse(std::string_view text, std::string& err) {
    auto t = std::make_unique<VoiceTimeline>();
    int lineNo = 0;
    while (!text.empty()) {
        // Blank and comment lines count too, so the number in an error matches the file.
        ++lineNo;
        const size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // The last line may lack a newline; then the rest of the text is taken and the loop ends.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;

        const std::string shown(line);
        auto bad = [&](const std::string& why) {
            err = "line " + std::to_string(lineNo) + ": " + why + " (\"" + shown + "\")";
            return nullptr;
        };
        double time = 0, loud = 0;
        std::string_view rest = line;
        if (!Number(rest, time) || !Number(rest, loud) || !Trim(rest).empty())
            return bad("expected \"<seconds> <loudness>\"");
        // from_chars also accepts "inf" and "nan", so being a number isn't enough.
        if (!std::isfinite(time) || time < 0) return bad("the time must be 0 or more seconds");
        if (time > kMaxTime) return bad("the time must be at most 1000000 seconds");
        if (!std::isfinite(loud) || loud < 0) return bad("the loudness must be 0 or more");
        // Equal times pass, and the later line then wins, because both lookups take the last point
        // that has started.
        if (!t->points_.empty() && time < t->points_.back().time)
            return bad("the time goes back before the previous line's");
        t->points_.push_back({time, static_cast<float>(loud)});
    }
    return t;
}

std::unique_ptr<VoiceTimeline> VoiceTimeline::Load(const std::string& file, std::string& err) {
    auto text = Files::ReadText(file, kMaxFileBytes, &err);
    if (!text) return nullptr;
    auto t = Parse(*text, err);
    if (!t) return err = file + ", " + err, nullptr;
    t->name_ = std::filesystem::path(file).filename().string();
    return t;
}

float VoiceTimeline::LoudnessAt(double seconds) const {
    // Finds the first point after `seconds` and steps back one. With points (0, 10) and (2, 40),
    // 1.9 gives 10 and 2.0 gives 40.
    auto it = std::upper_bound(points_.begin(), points_.end(), seconds,
                               [](double s, const Point& p) { return s < p.time; });
    return it == points_.begin() ? 0.0f : std::prev(it)->loudness;
}

bool VoiceTimeline::Open(const std::string&, int rate, std::string&) {
    // Rebuilt on each Open, as the indices depend on the rate: 0.0001 s at 16000 Hz is 1.6, so
    // that point starts at sample 2.
    starts_.clear();
    // A point holds from the first sample at or after its time.
    for (const auto& p : points_) starts_.push_back(static_cast<int64_t>(std::ceil(p.time * rate - 1e-6)));
    return true;
}

void VoiceTimeline::Generate(int64_t first, std::span<float> out) {
    // One search for the batch; from there the iterator only moves forward, passing several points
    // at once if they start on the same sample.
    auto it = std::upper_bound(starts_.begin(), starts_.end(), first);
    for (size_t k = 0; k < out.size(); ++k) {
        const int64_t i = first + static_cast<int64_t>(k);
        while (it != starts_.end() && *it <= i) ++it;
        const float loud =
            it == starts_.begin() ? 0.0f : points_[static_cast<size_t>(it - starts_.begin() - 1)].loudness;
        // Uses the recording's index, not k, so the square wave keeps alternating across batches.
        out[k] = LoudnessSample(loud, i);
    }
}

}  // namespace engine
