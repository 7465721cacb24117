/*
 * Turns a list of points into a path walked at an even pace, and moves a position along it. The
 * shape is sampled once when built, with each sample's distance from the start; a lookup then
 * blends between the two samples around the wanted distance. The shape is built at capture,
 * because the path begins wherever the position is then.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int kCurveSamples = 16;  // per curved segment: enough for an even pace on screen
}

PathShape::PathShape(std::vector<Vec2> points, PathType type) : points_(std::move(points)), type_(type) {
    if (points_.empty()) return;
    // A straight segment needs only its end point. Four Catmull-Rom points make 3 segments of 16
    // steps, 49 samples with the first.
    const int steps = type_ == PathType::CatmullRom ? kCurveSamples : 1;
    samples_.push_back(points_.front());
    lengths_.push_back(0);
    for (size_t s = 0; s + 1 < points_.size(); ++s) {
        for (int k = 1; k <= steps; ++k) {
            const Vec2 p = Curve(s, static_cast<float>(k) / static_cast<float>(steps));
            total_ += Vec2::Distance(samples_.back(), p);
            samples_.push_back(p);
            lengths_.push_back(total_);
        }
    }
}

Vec2 PathShape::Curve(size_t s, float t) const {
    const Vec2 p1 = points_[s], p2 = points_[s + 1];
    if (type_ == PathType::Linear) return p1 + (p2 - p1) * t;
    // Ends borrow their own point as the missing neighbour.
    const Vec2 p0 = s > 0 ? points_[s - 1] : p1;
    const Vec2 p3 = s + 2 < points_.size() ? points_[s + 2] : p2;
    // The cubic gives p1 at t = 0 and p2 at t = 1, so the curve passes through every given point.
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

Vec2 PathShape::At(float progress) const {
    if (samples_.empty()) return {};
    if (total_ <= 0) return samples_.back();
    const float d = std::clamp(progress, 0.0f, 1.0f) * total_;
    // With lengths 0, 3, 7 and d = 4 this finds the 7, so i is 2 and f is (4 - 3) / 4 = 0.25.
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), d);
    if (it == lengths_.begin()) return samples_.front();
    if (it == lengths_.end()) return samples_.back();
    const size_t i = static_cast<size_t>(it - lengths_.begin());
    const float span = lengths_[i] - lengths_[i - 1];
    const float f = span > 0 ? (d - lengths_[i - 1]) / span : 1;
    return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * f;
}

PathTweener::PathTweener(Getter get, Setter set, std::vector<Vec2> waypoints, PathType type, bool closed)
    : get_(std::move(get)),
      set_(std::move(set)),
      waypoints_(std::move(waypoints)),
      type_(type),
      closed_(closed) {}

void PathTweener::Capture() {
    const Vec3 start = get_();
    z_ = start.z;
    std::vector<Vec2> pts{start.xy()};
    for (Vec2 w : waypoints_) pts.push_back(relative ? start.xy() + w : w);
    if (closed_) pts.push_back(start.xy());
    shape_ = PathShape(std::move(pts), type_);
}

void PathTweener::Set(int laps, float eased) {
    const auto& pts = shape_.Points();
    if (pts.empty()) return;
    // A closed path ends where it starts, so its shift is zero and later laps retrace the same
    // loop.
    const Vec2 shift = (pts.back() - pts.front()) * static_cast<float>(laps);
    set_(Vec3{shape_.At(eased) + shift, z_});
}

}  // namespace engine
