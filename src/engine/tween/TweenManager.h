#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Clock;
class Node;
class TweenCore;

// Runs every tween on the game clock, once a frame after the behaviours' updates and the routines.
// A tween made during a frame first moves on the next one, so a tween of d seconds made at game time t
// ends on the frame whose time reaches t + d. Callbacks may make, kill and complete tweens, destroy nodes
// and ask for scenes while the manager runs. An engine service: the engine's frame runs it.
class TweenManager : public EngineService {
public:
    explicit TweenManager(const Clock& clock);
    ~TweenManager() override;
    // The current engine's; null with no engine running.
    static TweenManager* Current();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Update(float dt, float unscaledDt);
    void AfterUpdate(Engine& e) override;
    // Node-bound tweens are gone with their nodes; freed now rather than at the next update.
    void SceneUnloaded(Engine& e) override;
    void Shutdown(Engine& e) override;
    void KillAll(bool complete);
    // Frees tweens whose node is gone, without a word to them.
    void PurgeDead();

    void Add(std::shared_ptr<TweenCore> tween);
    // Kills every tween of the node (see TweenCore::BelongsTo); returns how many.
    int Kill(const Node* node, bool complete);
    int KillById(std::string_view id, bool complete);
    bool IsTweening(const Node* node) const;
    // Tweens alive and not inside a sequence.
    int Count() const;
    int64_t Frame() const;

private:
    std::vector<std::shared_ptr<TweenCore>> Snapshot() const;
    void Sweep();

    const Clock& clock_;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    int updating_ = 0;
};

}  // namespace engine
