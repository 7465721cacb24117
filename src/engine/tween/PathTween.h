#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

class Scene;

// Moves its node along a path laid out in the scene: from where the node stands when the path starts,
// through the waypoints. The waypoints are world points, or, with `relative`, offsets from that start.
// Plays when the component starts unless autoPlay is off.
class PathTween : public Behaviour {
public:
    std::string id;
    std::vector<Vec2> waypoints;
    bool relative = false;
    PathType pathType = PathType::Linear;
    bool closed = false;  // back to the start at the end
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true;
    bool autoKill = true;

    void Play();
    void Pause();
    void Kill();
    // Runs the path again from its start; with fromCurrentPosition the whole path moves so that it
    // starts where the node now stands.
    void Restart(bool fromCurrentPosition = false);
    bool IsPlaying() const;
    Tween Handle() const { return live_.tween; }
    // Called when the last loop ends.
    void SetOnComplete(TweenCallback fn) { live_.onComplete = std::move(fn); }

    // The first path tween of the scene with this id, inactive nodes included; null if none.
    static PathTween* Find(const Scene& scene, std::string_view id);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Launch();

    // What a running path knows; a copy of the component (a prefab instance) starts without it.
    struct Live {
        Live() = default;
        Live(const Live&) {}
        Live& operator=(const Live&) = delete;
        Tween tween;
        TweenCallback onComplete;
        Vec2 shift{};        // how far world waypoints have moved with restarts from the current position
        Vec3 runStart{};     // where the node stood when the current run began
        bool begun = false;  // runStart is known
    } live_;
};

}  // namespace engine
