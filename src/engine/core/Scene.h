#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

class Engine;
class Behaviour;
class Scene;

// A per-scene subsystem (the physics world, the render lists): created on first use, gone with the scene.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // After the behaviours' fixed update, once per physics step.
    virtual void FixedStep(Scene& scene, float dt) { (void)scene, (void)dt; }
    // After the frame's updates, routines and tweens.
    virtual void LateFrame(Scene& scene) { (void)scene; }
};

class Scene {
public:
    Scene(Engine* engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine* GetEngine() const { return engine_; }
    const std::string& Name() const { return name_; }
    Node* Root() const { return root_.get(); }

    // First node in tree order with this name, or the node at this path ("Canvas/str": a node named
    // "Canvas" anywhere, then the path below it). Inactive nodes are found too.
    Node* Find(std::string_view nameOrPath) const;
    std::vector<Node*> FindAllWithTag(std::string_view tag, bool includeInactive = false) const;
    Node* FindWithTag(std::string_view tag) const;
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (const auto& top : root_->Children())
            if (auto* c = top->GetComponentInChildren<T>(includeInactive)) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& top : root_->Children()) {
            auto v = top->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), v.begin(), v.end());
        }
        return out;
    }

    // A new empty node under parent (top-level if null).
    Node* CreateNode(std::string name, Node* parent = nullptr);
    // Puts a tree built elsewhere (a prefab instance) under parent and, unless told not to, brings it to
    // life (Wake).
    Node* Adopt(std::shared_ptr<Node> tree, Node* parent, int index = -1, bool wake = true);
    void Wake(Node* tree);
    // A copy of a subtree of this scene, placed under parent (the source's parent if null).
    Node* Instantiate(const Node& source, Node* parent = nullptr);

    template <class T>
    T& System() {
        auto it = systems_.find(std::type_index(typeid(T)));
        if (it != systems_.end()) return static_cast<T&>(*it->second);
        auto s = std::make_unique<T>(*this);
        T& ref = *s;
        systems_.emplace(std::type_index(typeid(T)), std::move(s));
        systemOrder_.push_back(&ref);
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // --- driven by the engine
    bool IsLive() const { return live_; }
    void Activate();  // awake and enable everything active: the scene goes live
    void RunStarts();
    void FixedUpdate(float dt);
    void Update();
    void LateUpdate();
    void LateFrame();
    void EndOfFrame();  // destroys what was destroyed this frame
    void BroadcastFocus(bool focused);
    void Shutdown();  // destroys every node, calling their destroy handlers

    void RegisterLive(Behaviour* b);
    void UnregisterLive(Behaviour* b);
    void QueueDestroy(Node* n);
    void QueueComponentRemoval(Component* c);
    const std::vector<Behaviour*>& LiveBehaviours() const { return live_list_; }

private:
    template <class Fn>
    void ForEachLive(Fn&& fn);
    void Compact();

    Engine* engine_;
    std::string name_;
    std::shared_ptr<Node> root_;
    std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
    std::vector<SceneSystem*> systemOrder_;
    std::vector<Behaviour*> live_list_;
    std::vector<Behaviour*> pendingStart_;
    std::vector<NodeRef> destroyQueue_;
    std::vector<std::weak_ptr<Component>> removeQueue_;
    int iterating_ = 0;
    bool needsCompact_ = false;
    bool live_ = false;
    bool shuttingDown_ = false;
};

// Node references are paths: "./a/b" below `from`, "../x" from its parent, anything else is looked up
// in the whole scene like Scene::Find.
Node* ResolveNodePath(Scene& scene, Node* from, std::string_view path);

}  // namespace engine
