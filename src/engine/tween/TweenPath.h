#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tweeners.h"

namespace engine {

// A polyline or Catmull-Rom curve walked at an even speed: progress is a share of its length.
class PathShape {
public:
    PathShape() = default;
    PathShape(std::vector<Vec2> points, PathType type);
    Vec2 At(float progress) const;
    float Length() const { return total_; }
    const std::vector<Vec2>& Points() const { return points_; }

private:
    Vec2 Curve(size_t segment, float t) const;

    std::vector<Vec2> points_;
    PathType type_ = PathType::Linear;
    // Samples along the way: where each lies and how far along it is.
    std::vector<Vec2> samples_;
    std::vector<float> lengths_;
    float total_ = 0;
};

// Moves a position from where it stands through the waypoints (back to the start if closed). With
// `relative`, the waypoints are offsets from that start; otherwise they are points in the same space as
// the position. Z stays.
class PathTweener : public Tweener {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;
    PathTweener(Getter get, Setter set, std::vector<Vec2> waypoints, PathType type, bool closed);

protected:
    void Capture() override;
    void Set(int laps, float eased) override;

private:
    Getter get_;
    Setter set_;
    std::vector<Vec2> waypoints_;
    PathType type_;
    bool closed_;
    float z_ = 0;
    PathShape shape_;
};

}  // namespace engine
