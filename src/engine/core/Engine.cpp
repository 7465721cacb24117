/*
 * Builds the engine's parts, drives one frame through them in a fixed order and takes them down
 * again. The clock moves first, then the scene, the routines and the service hooks take turns on
 * the new time. Scene changes wait for the end of the frame, so no step before that sees the scene
 * swapped under it.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine* Engine::Current() {
    return g_current;
}

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      routines_(clock_),
      registry_(std::make_unique<Registry>()),
      scenes_(std::make_unique<SceneManager>(*this)) {
    // Engines may nest: the destructor makes the earlier one current again.
    previous_ = g_current;
    g_current = this;
}

Engine::~Engine() {
    // The scene goes while the services still exist, because destroy handlers may call on them.
    scenes_->UnloadActive();
    routines_.Sweep();
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->Shutdown(*this);
    // Services go in reverse order of arrival: later ones may lean on earlier ones.
    for (auto it = arrivals_.rbegin(); it != arrivals_.rend(); ++it) services_.erase(*it);
    if (g_current == this) g_current = previous_;
}

void Engine::Missing(const char* name) {
    Log::Line("err: the engine has no ", name, " (not made by MakeEngine?)");
    std::terminate();
}

Scene* Engine::ActiveScene() const {
    return scenes_->Active();
}

void Engine::Frame(double unscaledDt) {
    // By index: a frame hook may add a service.
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->BeginFrame(*this);
    clock_.BeginFrame(unscaledDt);
    if (Scene* scene = scenes_->Active()) {
        scene->RunStarts();
        // Game time left over is carried to later frames. From zero, a frame of 0.05 s runs steps
        // to 0.02 and 0.04, and the last 0.01 s waits.
        while (clock_.FixedStepDue()) {
            clock_.BeginFixedStep();
            scene->FixedUpdate(Clock::kFixedStep);
            routines_.TickFixed();
            clock_.EndFixedStep();
            scene->RunStarts();
        }
        scene->Update();
        routines_.Tick();
        for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->AfterUpdate(*this);
        scene->LateUpdate();
        scene->LateFrame();
        for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->EndFrame(*this);
        scene->EndOfFrame();
    } else {
        // The steps are used up even with no scene to run them. Otherwise fixed time would fall
        // behind, and the first frame with a scene would have to catch up on all of it.
        while (clock_.FixedStepDue()) {
            clock_.BeginFixedStep();
            clock_.EndFixedStep();
        }
        routines_.Tick();
        for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->AfterUpdate(*this);
        for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->EndFrame(*this);
    }
    routines_.Sweep();
    scenes_->ProcessPending();
}

bool Engine::LoadSceneNow(const std::string& name) {
    return scenes_->LoadNow(name);
}

void Engine::NotifySceneLoaded(Scene& s) {
    for (EngineService* svc : serviceOrder_) svc->SceneLoaded(*this, s);
}

void Engine::NotifySceneUnloaded() {
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->SceneUnloaded(*this);
}

void Engine::BroadcastFocus(bool focused) {
    if (Scene* s = scenes_->Active()) s->BroadcastFocus(focused);
}

}  // namespace engine
