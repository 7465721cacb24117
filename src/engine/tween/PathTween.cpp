/*
 * Turns the component's path settings into a Tween and controls it through live_. Launch replaces
 * the current tween with a freshly built one, whose start callback records where the run began.
 * Restart uses that position either to put the node back or to shift the path.
 */
#include "engine/tween/PathTween.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine {

void PathTween::Start() {
    if (autoPlay) Launch();
}

void PathTween::OnDestroy() {
    live_.tween.Kill();
}

void PathTween::Launch() {
    live_.tween.Kill();
    if (!node()) return;
    std::vector<Vec2> points = waypoints;
    // Shifts the copy, so waypoints keeps its scene values and repeated launches do not add the
    // shift twice.
    if (!relative)
        for (auto& p : points) p += live_.shift;
    Ref<PathTween> self(this);
    live_.tween = Tween::Path(node(), std::move(points), duration, pathType, closed)
                      .SetRelative(relative)
                      .SetEase(ease)
                      .SetLoops(loops, loopType)
                      .SetDelay(delay)
                      .SetAutoKill(autoKill)
                      .SetId(id)
                      .OnStart([self] {
                          if (!self) return;
                          self->live_.runStart = self->node()->Position();
                          self->live_.begun = true;
                      })
                      .OnComplete([self] {
                          if (self && self->live_.onComplete) {
                              // Calls a copy, so the handler may itself call SetOnComplete without
                              // replacing the function being run.
                              TweenCallback fn = self->live_.onComplete;
                              fn();
                          }
                      });
}

void PathTween::Play() {
    if (live_.tween.IsActive() && !live_.tween.IsComplete())
        live_.tween.Play();
    else
        Launch();
}

void PathTween::Pause() {
    live_.tween.Pause();
}

void PathTween::Kill() {
    live_.tween.Kill();
}

// If the run began at (2, 0) and the node is now at (5, 1), shift grows by (3, 1). Before a first
// run has begun this is a plain launch.
void PathTween::Restart(bool fromCurrentPosition) {
    if (live_.begun && node()) {
        if (fromCurrentPosition)
            live_.shift += node()->Position().xy() - live_.runStart.xy();
        else
            node()->SetPosition(live_.runStart);
    }
    Launch();
}

bool PathTween::IsPlaying() const {
    return live_.tween.IsPlaying();
}

PathTween* PathTween::Find(const Scene& scene, std::string_view id) {
    for (PathTween* p : scene.FindComponents<PathTween>(true))
        if (p->id == id) return p;
    return nullptr;
}

}  // namespace engine
