#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/tween/TweenManager.h"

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
      tweens_(std::make_unique<TweenManager>(clock_)),
      registry_(std::make_unique<Registry>()),
      resources_(std::make_unique<Resources>(config_.assetsRoot)),
      prefs_(std::make_unique<Prefs>(config_.dataDir)),
      scenes_(std::make_unique<SceneManager>(*this)) {
    previous_ = g_current;
    g_current = this;
    RegisterEngineTypes(*registry_);
}

Engine::~Engine() {
    scenes_->UnloadActive();
    routines_.Sweep();
    tweens_->KillAll(false);
    // Services go in reverse order of arrival: later ones may lean on earlier ones.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) {
        EngineService* s = *it;
        for (auto m = services_.begin(); m != services_.end(); ++m)
            if (m->second.get() == s) {
                services_.erase(m);
                break;
            }
    }
    if (g_current == this) g_current = previous_;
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
        while (clock_.FixedStepDue()) {
            clock_.BeginFixedStep();
            scene->FixedUpdate(Clock::kFixedStep);
            routines_.TickFixed();
            clock_.EndFixedStep();
            scene->RunStarts();
        }
        scene->Update();
        routines_.Tick();
        tweens_->Update(clock_.DeltaTime(), clock_.UnscaledDeltaTime());
        scene->LateUpdate();
        scene->LateFrame();
        for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->EndFrame(*this);
        scene->EndOfFrame();
    } else {
        while (clock_.FixedStepDue()) {
            clock_.BeginFixedStep();
            clock_.EndFixedStep();
        }
        routines_.Tick();
        tweens_->Update(clock_.DeltaTime(), clock_.UnscaledDeltaTime());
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

void Engine::BroadcastFocus(bool focused) {
    if (Scene* s = scenes_->Active()) s->BroadcastFocus(focused);
}

}  // namespace engine
