#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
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

// A process-wide part of the engine with a say in the frame (tweens, input, audio, the microphone, the
// window).
class EngineService {
public:
    virtual ~EngineService() = default;
    // Before anything else of the frame: events, device buffers.
    virtual void BeginFrame(Engine& e) { (void)e; }
    // After the behaviours' updates and the routines, before the late updates: tweens.
    virtual void AfterUpdate(Engine& e) { (void)e; }
    // After the frame's logic: drawing.
    virtual void EndFrame(Engine& e) { (void)e; }
    // A scene has just been loaded and woken.
    virtual void SceneLoaded(Engine& e, Scene& s) { (void)e, (void)s; }
    // The active scene is gone, with everything bound to its nodes.
    virtual void SceneUnloaded(Engine& e) { (void)e; }
    // The engine is closing: its scene is gone, every service still here.
    virtual void Shutdown(Engine& e) { (void)e; }
};

// Fills a scene from its data by name; the error text, or "" once it is filled. The engine's is io's scene
// loader (see MakeEngine).
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual std::string Load(Scene& scene, const std::string& name) = 0;
};

struct EngineConfig {
    std::string assetsRoot;  // holds scenes/, prefabs/, art/, sound/
    std::string dataDir;     // records and drawings; empty: do not persist
};

// The engine's context: clock, routines, scenes and types, and its services: what the modules above core
// add to it (resources, records, tweens, the scene source: MakeEngine) and what the app adds (input,
// audio, the window). One is current at a time; the game's static services reach it through Current().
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
    SceneManager& Scenes() { return *scenes_; }
    Registry& Types() { return *registry_; }
    // The services every engine is made with (see MakeEngine). The persisted records are kept in the data
    // folder (in memory only without one).
    TweenManager& Tweens() { return Need<TweenManager>("TweenManager"); }
    Resources& Res() { return Need<Resources>("Resources"); }
    Prefs& GetPrefs() { return Need<Prefs>("Prefs"); }
    Scene* ActiveScene() const;

    // Null if there is none. The type may be one this module can't include: declared is enough.
    template <class T>
    T* Service() const {
        auto it = services_.find(KeyOf<T>());
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.object.get());
    }
    // The service, which must be there: without it the engine logs its name and stops.
    template <class T>
    T& Need(const char* name) const {
        if (T* s = Service<T>()) return *s;
        Missing(name);
    }
    // A second service of a type replaces the first, in its place in the frame order. An EngineService
    // takes part in the frame.
    template <class T>
    T& AddService(std::unique_ptr<T> s) {
        T& ref = *s;
        EngineService* hooks = nullptr;
        if constexpr (std::is_base_of_v<EngineService, T>) hooks = &ref;
        const Key type = KeyOf<T>();
        Held& slot = services_[type];
        if (slot.object) {
            std::replace(serviceOrder_.begin(), serviceOrder_.end(), slot.hooks, hooks);
        } else {
            arrivals_.push_back(type);
            if (hooks) serviceOrder_.push_back(hooks);
        }
        slot = Held{Owned(s.release(), [](void* p) { delete static_cast<T*>(p); }), hooks};
        return ref;
    }

    // One frame of unscaledDt seconds: starts, fixed steps of 0.02 s game time, updates, routines,
    // tweens, late updates, destruction, then any requested scene change.
    void Frame(double unscaledDt);
    // Loads a scene at once (tests, the command line). False, with a logged reason, if it can't.
    bool LoadSceneNow(const std::string& name);

    void NotifySceneLoaded(Scene& s);
    void NotifySceneUnloaded();
    void BroadcastFocus(bool focused);

private:
    // A service's type by the address of a variable of its own, which needs no complete type as typeid does.
    using Key = const void*;
    template <class T>
    static constexpr char kKey = 0;
    template <class T>
    static Key KeyOf() {
        return &kKey<T>;
    }
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Held {
        Owned object{nullptr, nullptr};
        EngineService* hooks = nullptr;
    };
    [[noreturn]] static void Missing(const char* name);

    EngineConfig config_;
    Clock clock_;
    RoutineScheduler routines_;
    std::unique_ptr<Registry> registry_;
    std::unique_ptr<SceneManager> scenes_;
    std::unordered_map<Key, Held> services_;
    std::vector<Key> arrivals_;
    std::vector<EngineService*> serviceOrder_;
    Engine* previous_ = nullptr;
};

}  // namespace engine
