#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/routine/Routine.h"

namespace engine {

class Engine;
class Scene;
class SceneManager;
class Prefs;
class Registry;
class Resources;
class TweenManager;

// A process-wide part of the engine with a say in the frame (input, audio, the microphone, the window).
class EngineService {
public:
    virtual ~EngineService() = default;
    // Before anything else of the frame: events, device buffers.
    virtual void BeginFrame(Engine& e) { (void)e; }
    // After the frame's logic: drawing.
    virtual void EndFrame(Engine& e) { (void)e; }
    // A scene has just been loaded and woken.
    virtual void SceneLoaded(Engine& e, Scene& s) { (void)e, (void)s; }
};

struct EngineConfig {
    std::string assetsRoot;  // holds scenes/, prefabs/, art/, sound/
    std::string dataDir;     // records and drawings; empty: do not persist
};

// The engine's context: clock, routines, tweens, scenes, types and resources, and the services the app
// adds. One is current at a time; the game's static services reach it through Current().
class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    const EngineConfig& Config() const { return config_; }
    Clock& GetClock() { return clock_; }
    RoutineScheduler& Routines() { return routines_; }
    TweenManager& Tweens() { return *tweens_; }
    SceneManager& Scenes() { return *scenes_; }
    Registry& Types() { return *registry_; }
    Resources& Res() { return *resources_; }
    // The persisted records, kept in the data folder (in memory only without one).
    Prefs& GetPrefs() { return *prefs_; }
    Scene* ActiveScene() const;

    template <class T>
    T* Service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // A second service of a type replaces the first, in its place in the frame order.
    template <class T>
    T& AddService(std::unique_ptr<T> s) {
        T& ref = *s;
        auto& slot = services_[std::type_index(typeid(T))];
        if (slot) {
            std::replace(serviceOrder_.begin(), serviceOrder_.end(), slot.get(),
                         static_cast<EngineService*>(&ref));
        } else {
            serviceOrder_.push_back(&ref);
        }
        slot = std::move(s);
        return ref;
    }

    // One frame of unscaledDt seconds: starts, fixed steps of 0.02 s game time, updates, routines,
    // tweens, late updates, destruction, then any requested scene change.
    void Frame(double unscaledDt);
    // Loads a scene at once (tests, the command line). False, with a logged reason, if it can't.
    bool LoadSceneNow(const std::string& name);

    void NotifySceneLoaded(Scene& s);
    void BroadcastFocus(bool focused);

private:
    EngineConfig config_;
    Clock clock_;
    RoutineScheduler routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Registry> registry_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<SceneManager> scenes_;
    std::unordered_map<std::type_index, std::unique_ptr<EngineService>> services_;
    std::vector<EngineService*> serviceOrder_;
    Engine* previous_ = nullptr;
};

}  // namespace engine
