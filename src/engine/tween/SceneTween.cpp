/*
 * Builds one tween from the component's fields and controls it through live_. Launch kills the
 * previous tween, has Build choose the animation, then applies the settings shared by all types.
 * Play and Restart reuse the tween while it is active and otherwise launch a new one.
 */
#include "engine/tween/SceneTween.h"

#include "engine/core/Node.h"

namespace engine {

void SceneTween::Start() {
    if (autoPlay) Launch();
}

void SceneTween::OnDestroy() {
    live_.tween.Kill();
}

// Passes only what is specific to each type; easing, loops and delay are added by Launch. Mind the
// argument order: punches take the strength before the duration, shakes the duration first.
Tween SceneTween::Build() {
    Node* n = node();
    const Vec2 v = endVector.xy();
    switch (animationType) {
        case SceneTweenType::Move:
            return Tween::Move(n, v, duration);
        case SceneTweenType::LocalMove:
            return Tween::LocalMove(n, v, duration);
        case SceneTweenType::Rotate:
            return Tween::Rotate(n, endFloat, duration, rotateMode);
        case SceneTweenType::LocalRotate:
            return Tween::LocalRotate(n, endFloat, duration, rotateMode);
        case SceneTweenType::Scale:
            return Tween::Scale(n, v, duration);
        case SceneTweenType::Color:
            return Tween::ColorTo(n, endColor, duration);
        case SceneTweenType::Fade:
            return Tween::Fade(n, endFloat, duration);
        case SceneTweenType::PunchPosition:
            return Tween::PunchPosition(n, v, duration, vibrato, elasticity);
        case SceneTweenType::PunchScale:
            return Tween::PunchScale(n, v, duration, vibrato, elasticity);
        case SceneTweenType::PunchRotation:
            return Tween::PunchRotation(n, endFloat, duration, vibrato, elasticity);
        case SceneTweenType::ShakePosition:
            return Tween::ShakePosition(n, duration, v, vibrato, randomness, fadeOut);
        case SceneTweenType::ShakeScale:
            return Tween::ShakeScale(n, duration, v, vibrato, randomness, fadeOut);
        case SceneTweenType::ShakeRotation:
            return Tween::ShakeRotation(n, duration, endFloat, vibrato, randomness, fadeOut);
    }
    return {};
}

void SceneTween::Launch() {
    // Otherwise a second launch would leave two tweens driving the same node.
    live_.tween.Kill();
    if (!node()) return;
    Tween t = Build();
    t.SetEase(ease)
        .SetLoops(loops, loopType)
        .SetDelay(delay)
        .SetRelative(relative)
        .SetAutoKill(autoKill)
        .SetId(id);
    // Applied after the shared settings, with the same flag that SetRelative received.
    if (from) t.From(relative);
    live_.tween = t;
}

// A tween that is active but complete is not resumed; it is replaced by a new one.
void SceneTween::Play() {
    if (live_.tween.IsActive() && !live_.tween.IsComplete())
        live_.tween.Play();
    else
        Launch();
}

void SceneTween::Pause() {
    live_.tween.Pause();
}

// An active tween restarts without going through Build, so fields edited since the launch are not
// passed to it. Once it is inactive, Launch reads the current fields.
void SceneTween::Restart() {
    if (live_.tween.IsActive())
        live_.tween.Restart();
    else
        Launch();
}

void SceneTween::Kill() {
    live_.tween.Kill();
}

void SceneTween::Complete() {
    live_.tween.Complete();
}

bool SceneTween::IsPlaying() const {
    return live_.tween.IsPlaying();
}

}  // namespace engine
