#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tweeners.h"

namespace engine {

// Jumps to an end point in hops of the given height; lands exactly between hops.
class JumpTweener : public Tweener {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;
    JumpTweener(Getter get, Setter set, Vec2 end, float power, int jumps);

protected:
    void Capture() override;
    void Set(int laps, float eased) override;

private:
    Getter get_;
    Setter set_;
    Vec2 endGiven_;
    float power_;
    int jumps_;
    Vec3 start_{};
    Vec2 end_{};
};

// Runs a value through offsets from where it started and back to it: shakes and punches. The offsets
// are drawn when the tween starts; rotations use x alone.
class OffsetTweener : public Tweener {
public:
    using Getter = std::function<Vec2()>;
    using Setter = std::function<void(Vec2)>;
    using Points = std::function<std::vector<Vec2>()>;
    OffsetTweener(Getter get, Setter set, Points points);

protected:
    void Capture() override;
    void Set(int laps, float eased) override;

private:
    Getter get_;
    Setter set_;
    Points makePoints_;
    Vec2 base_{};
    std::vector<Vec2> points_;
};

// Offsets of a shake: `vibrato` moves a second in directions that turn by about half a turn, give or take
// `randomness` degrees (0..180), fading to nothing if asked; starts and ends at 0. `oneAxis` shakes x only.
std::vector<Vec2> ShakePoints(float duration, Vec2 strength, int vibrato, float randomness, bool fadeOut,
                              bool oneAxis);
// Offsets of a punch: out to `punch`, then swinging back and forth around 0 with a dying swing;
// `elasticity` (0..1) is how far past 0 each swing goes back, as a share of the punch.
std::vector<Vec2> PunchPoints(float duration, Vec2 punch, int vibrato, float elasticity);

}  // namespace engine
