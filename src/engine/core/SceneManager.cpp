#include "engine/core/SceneManager.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/SceneLoader.h"
#include "engine/tween/TweenManager.h"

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
    std::string name = std::move(pending_);
    pending_.clear();
    LoadNow(name);
}

bool SceneManager::LoadNow(const std::string& name) {
    auto scene = std::make_unique<Scene>(&engine_, name);
    SceneLoader loader(engine_.Types(), engine_.Res());
    if (std::string err = loader.LoadScene(*scene, name); !err.empty()) {
        Log::Write(err);
        return false;
    }
    UnloadActive();
    active_ = std::move(scene);
    history_.push_back(name);
    active_->Activate();
    engine_.NotifySceneLoaded(*active_);
    return true;
}

void SceneManager::UnloadActive() {
    if (!active_) return;
    active_->Shutdown();
    active_.reset();
    // Node-bound tweens are gone with their nodes; free them now rather than at the next update.
    engine_.Tweens().PurgeDead();
}

}  // namespace engine
