#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

// Easing curves: progress 0..1 in, eased progress out (Back and Elastic leave 0..1 on the way).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// "Use the curve's own default" for the overshoot (Back: 1.70158) or amplitude (Elastic: 1).
inline constexpr float kEaseDefault = std::numeric_limits<float>::quiet_NaN();

// `amount` is Back's overshoot or Elastic's amplitude; `period` is Elastic's period as a fraction of the
// tween (0: 0.3, or 0.45 for InOut). Other curves ignore both.
float EaseValue(Ease ease, float t, float amount = kEaseDefault, float period = 0);

inline constexpr std::pair<const char*, Ease> kEaseNames[] = {
    {"Linear", Ease::Linear},           {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},       {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},         {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},   {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},       {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
};

std::optional<Ease> EaseFromName(std::string_view name);
const char* EaseName(Ease ease);

// Scene data names eases ("OutQuad"); the field reader finds the table through this.
template <class E>
struct EnumNames;
template <>
struct EnumNames<Ease> {
    static constexpr auto& values = kEaseNames;
};

}  // namespace engine
