/*
 * Motions that are a shape rather than a straight run from start to end: hops toward a point, and
 * a walk through a list of offsets that ends where it began. Capture reads the starting value and
 * Set works out each position from that value alone, so nothing drifts from frame to frame.
 * ShakePoints and PunchPoints build the offset lists the walk uses.
 */
#include "engine/tween/TweenEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {
namespace {

// Number of moves of a shake or punch: never fewer than out and back.
int MoveCount(float duration, int vibrato) {
    // Half a second at vibrato 10 gives 5 moves. A zero duration gives 0, raised to 2, which also
    // keeps the divisions by moves - 1 below from dividing by zero.
    return std::max(2, static_cast<int>(std::lround(std::max(vibrato, 1) * std::max(duration, 0.0f))));
}

}  // namespace

JumpTweener::JumpTweener(Getter get, Setter set, Vec2 end, float power, int jumps)
    : get_(std::move(get)), set_(std::move(set)), endGiven_(end), power_(power), jumps_(std::max(jumps, 1)) {
    ease = Ease::Linear;  // the hops make their own curve
}

void JumpTweener::Capture() {
    start_ = get_();
    end_ = relative ? start_.xy() + endGiven_ : endGiven_;
}

void JumpTweener::Set(int laps, float eased) {
    // Whole distances already covered: with laps = 2, a jump from 0 to 3 runs from 6 to 9.
    const Vec2 shift = (end_ - start_.xy()) * static_cast<float>(laps);
    Vec2 p = start_.xy() + (end_ - start_.xy()) * eased + shift;
    if (eased > 0 && eased < 1) {
        const float hops = eased * static_cast<float>(jumps_);
        const float u = hops - std::floor(hops);
        // A parabola over each hop, 0 at both ends and power_ at u = 0.5. With 2 jumps, eased 0.25
        // gives hops 0.5, the top of the first.
        p.y += power_ * 4 * u * (1 - u);
    }
    set_(Vec3{p, start_.z});
}

OffsetTweener::OffsetTweener(Getter get, Setter set, Points points)
    : get_(std::move(get)), set_(std::move(set)), makePoints_(std::move(points)) {
    ease = Ease::Linear;  // the offsets carry their own rhythm
}

void OffsetTweener::Capture() {
    base_ = get_();
    points_ = makePoints_();
}

void OffsetTweener::Set(int laps, float eased) {
    (void)laps;
    if (points_.size() < 2) return set_(base_);
    const float s = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(points_.size() - 1);
    // The cap keeps i + 1 inside the list at the very end: with 6 points s is 5, i is held at 4
    // and f becomes 1.
    const size_t i = std::min(static_cast<size_t>(s), points_.size() - 2);
    const float f = s - static_cast<float>(i);
    set_(base_ + points_[i] + (points_[i + 1] - points_[i]) * f);
}

std::vector<Vec2> ShakePoints(float duration, Vec2 strength, int vibrato, float randomness, bool fadeOut,
                              bool oneAxis) {
    const int moves = MoveCount(duration, vibrato);
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(moves) + 1);
    pts.push_back({});
    float angle = Random::Float(0, 360);
    float sign = Random::Value() < 0.5f ? -1.0f : 1.0f;
    for (int i = 0; i < moves - 1; ++i) {
        const float k = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(moves - 1) : 1;
        if (oneAxis) {
            // Back and forth, each swing somewhat shorter at random.
            const float reach = 1 - Random::Value() * randomness / 360;
            pts.push_back({sign * strength.x * k * reach, 0});
            sign = -sign;
        } else {
            if (i > 0) angle += 180 + Random::Float(-randomness, randomness);
            const float r = angle * kDeg2Rad;
            pts.push_back({std::cos(r) * strength.x * k, std::sin(r) * strength.y * k});
        }
    }
    pts.push_back({});
    return pts;
}

std::vector<Vec2> PunchPoints(float duration, Vec2 punch, int vibrato, float elasticity) {
    const int moves = MoveCount(duration, vibrato);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(moves) + 1);
    pts.push_back({});
    for (int i = 1; i < moves; ++i) {
        const float k = 1 - static_cast<float>(i - 1) / static_cast<float>(moves - 1);
        // Odd points go toward the punch, even ones past 0. For 5 moves and elasticity 0.5 the
        // factors are 1, -0.375, 0.5, -0.125.
        pts.push_back(punch * (i % 2 == 1 ? k : -elasticity * k));
    }
    pts.push_back({});
    return pts;
}

}  // namespace engine
