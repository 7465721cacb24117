/*
 * Maps tween progress to eased progress and converts eases to and from their names. EaseValue
 * clamps the progress, settles the optional parameters and picks a formula. Most families are
 * written once in their Out form: the In form is that curve mirrored, 1 - out(1 - t), and
 * InOutFromOut joins both halves for Back, Elastic and Bounce. The name lookups scan the
 * kEaseNames table.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

// For n = 2 and t = 0.5 this gives 1 - 0.25 = 0.75.
float OutPow(float t, int n) {
    return 1 - std::pow(1 - t, static_cast<float>(n));
}
// The factor 2^(n-1) makes the halves meet at 0.5: for n = 3, 4 * 0.125 = 0.5.
float InOutPow(float t, int n) {
    const float k = static_cast<float>(n);
    return t < 0.5f ? std::pow(2.0f, k - 1) * std::pow(t, k) : 1 - std::pow(-2 * t + 2, k) / 2;
}

// Four parabolas of equal steepness. Each later one is shifted to the middle of its arc and lifted
// so that it touches 1 at both ends: the second bottoms out at 0.75 when t = 1.5 / 2.75 and is
// back at 1 when t = 2 / 2.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Runs from 0 to 1 for any s. A larger s swings further past 1, and s = 0 leaves a plain cubic.
float OutBack(float t, float s) {
    const float u = t - 1;
    return 1 + (s + 1) * u * u * u + s * u * u;
}

// A spring that settles on 1: decays by 2^-10t while it swings with the given period.
float OutElastic(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    // The formula alone would still be up to about 2^-10 * a away from 1 here.
    if (t >= 1) return 1;
    float a = amplitude, s;
    // s is the phase that makes the sine term -1 at t = 0, so the curve starts from 0. An
    // amplitude under 1 cannot reach -1, and asin(1 / a) would be undefined, so it is raised to 1,
    // where the phase is a quarter period.
    if (a < 1) {
        a = 1;
        s = period / 4;
    } else {
        s = period / (2 * kPi) * std::asin(1 / a);
    }
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

// Both halves of an InOut curve from its Out form.
template <class Out>
float InOutFromOut(float t, Out out) {
    // The first half plays Out backwards, the second forwards, each at half height. With OutQuad,
    // t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5f ? (1 - out(1 - 2 * t)) / 2 : (1 + out(2 * t - 1)) / 2;
}

}  // namespace

float EaseValue(Ease ease, float t, float amount, float period) {
    t = std::clamp(t, 0.0f, 1.0f);
    // kEaseDefault is NaN, which never equals itself, so only isnan can detect it. An amount of 0
    // remains a real setting.
    const bool custom = !std::isnan(amount);
    const float overshoot = custom ? amount : kBackOvershoot;
    const float amplitude = custom ? amount : 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return std::pow(t, 4.0f);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return std::pow(t, 5.0f);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            // Pinned because 2^-10 is not quite 0; OutExpo and InOutExpo pin their ends likewise.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack:
            return 1 - OutBack(1 - t, overshoot);
        case Ease::OutBack:
            return OutBack(t, overshoot);
        case Ease::InOutBack: {
            // Enlarged because InOutFromOut halves the curve's height and the overshoot with it.
            // The default becomes about 2.595.
            const float s = overshoot * 1.525f;
            return InOutFromOut(t, [s](float u) { return OutBack(u, s); });
        }
        case Ease::InElastic: {
            const float p = period > 0 ? period : 0.3f;
            return 1 - OutElastic(1 - t, amplitude, p);
        }
        case Ease::OutElastic:
            return OutElastic(t, amplitude, period > 0 ? period : 0.3f);
        case Ease::InOutElastic: {
            const float p = period > 0 ? period : 0.45f;
            return InOutFromOut(t, [amplitude, p](float u) { return OutElastic(u, amplitude, p); });
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOutFromOut(t, OutBounce);
    }
    return t;
}

// The match is exact, including case.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [n, e] : kEaseNames)
        if (name == n) return e;
    return std::nullopt;
}

const char* EaseName(Ease ease) {
    for (const auto& [n, e] : kEaseNames)
        if (e == ease) return n;
    return "Linear";
}

}  // namespace engine
