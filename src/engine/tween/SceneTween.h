#pragma once

#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

enum class SceneTweenType {
    Move,
    LocalMove,
    Rotate,
    LocalRotate,
    Scale,
    Color,
    Fade,
    PunchPosition,
    PunchScale,
    PunchRotation,
    ShakePosition,
    ShakeScale,
    ShakeRotation,
};

// An animation of its own node configured in scene data; plays when the component starts unless
// autoPlay is off. Which end field an animation reads:
//   endVector (x, y; z unused): Move and LocalMove (the point), Scale (the scale), PunchPosition and
//                               PunchScale (the punch), ShakePosition and ShakeScale (the strength)
//   endFloat:                   Rotate and LocalRotate (Z degrees, by rotateMode), Fade (the alpha),
//                               PunchRotation (the punch), ShakeRotation (the strength)
//   endColor:                   Color
class SceneTween : public Behaviour {
public:
    std::string id;
    SceneTweenType animationType = SceneTweenType::Move;
    Vec3 endVector{};
    float endFloat = 0;
    engine::Color endColor{};
    RotateMode rotateMode = RotateMode::Shortest;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool from = false;
    bool autoPlay = true;
    bool autoKill = true;
    // Punches and shakes.
    int vibrato = 10;
    float elasticity = 1;
    float randomness = 90;
    bool fadeOut = true;

    // Plays on from where it was paused, or starts anew if it has none running.
    void Play();
    void Pause();
    void Restart();
    void Kill();
    void Complete();
    bool IsPlaying() const;
    Tween Handle() const { return live_.tween; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Launch();
    Tween Build();

    struct Live {
        Live() = default;
        Live(const Live&) {}
        Live& operator=(const Live&) = delete;
        Tween tween;
    } live_;
};

inline constexpr std::pair<const char*, SceneTweenType> kSceneTweenTypeNames[] = {
    {"Move", SceneTweenType::Move},
    {"LocalMove", SceneTweenType::LocalMove},
    {"Rotate", SceneTweenType::Rotate},
    {"LocalRotate", SceneTweenType::LocalRotate},
    {"Scale", SceneTweenType::Scale},
    {"Color", SceneTweenType::Color},
    {"Fade", SceneTweenType::Fade},
    {"PunchPosition", SceneTweenType::PunchPosition},
    {"PunchScale", SceneTweenType::PunchScale},
    {"PunchRotation", SceneTweenType::PunchRotation},
    {"ShakePosition", SceneTweenType::ShakePosition},
    {"ShakeScale", SceneTweenType::ShakeScale},
    {"ShakeRotation", SceneTweenType::ShakeRotation},
};

template <>
struct EnumNames<SceneTweenType> {
    static constexpr auto& values = kSceneTweenTypeNames;
};

}  // namespace engine
