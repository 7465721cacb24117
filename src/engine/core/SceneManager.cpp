/*
 * Swaps the active scene for a newly loaded one. The new scene is filled beside the old, so a
 * failed load leaves the old one running.
 */
#include "engine/core/SceneManager.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

SceneManager::~SceneManager() {
    UnloadActive();
}

const std::string& SceneManager::ActiveName() const {
    static const std::string none;
    return active_ ? active_->Name() : none;
}

void SceneManager::Request(std::string name) {
    pending_ = std::move(name);
}

void SceneManager::ProcessPending() {
    if (pending_.empty()) return;
    // Taken out before loading, so that a request made by a handler during the load is kept for
    // the next call.
    std::string name = std::move(pending_);
    pending_.clear();
    LoadNow(name);
}

bool SceneManager::LoadNow(const std::string& name) {
    auto scene = std::make_unique<Scene>(&engine_, name);
    SceneSource& source = engine_.Need<SceneSource>("SceneSource");
    if (std::string err = source.Load(*scene, name); !err.empty()) {
        Log::Write(err);
        return false;
    }
    UnloadActive();
    active_ = std::move(scene);
    history_.push_back(name);
    // Activated only once `active_` points to it, so that waking handlers find it as the active
    // scene.
    active_->Activate();
    engine_.NotifySceneLoaded(*active_);
    return true;
}

void SceneManager::UnloadActive() {
    if (!active_) return;
    active_->Shutdown();
    active_.reset();
    engine_.NotifySceneUnloaded();
}

}  // namespace engine
