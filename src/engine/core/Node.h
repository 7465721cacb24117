#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Node;
class Scene;
class Component;

// Weak handle to a node: safe to keep in delays, tween callbacks and fields after the node is gone.
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(Node* n);  // NOLINT: implicit on purpose, handles are made everywhere from raw nodes
    NodeRef(std::nullptr_t) {}

    Node* Get() const { return weak_.expired() ? nullptr : raw_; }
    Node* operator->() const { return Get(); }
    Node& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const NodeRef& o) const { return Get() == o.Get(); }
    bool operator==(const Node* n) const { return Get() == n; }

private:
    std::weak_ptr<Node> weak_;
    Node* raw_ = nullptr;
};

// Weak handle to a component of type T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* c);  // NOLINT
    Ref(std::nullptr_t) {}

    T* Get() const { return weak_.expired() ? nullptr : raw_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::weak_ptr<Component> weak_;
    T* raw_ = nullptr;
};

enum class Space { Self, World };

// A node of the scene tree: name, tag, layer, activity, transform, components and children.
class Node : public std::enable_shared_from_this<Node> {
public:
    explicit Node(std::string name = "");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;
    std::string tag;
    int layer = 0;

    // --- activity
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // --- hierarchy
    Node* Parent() const;  // nullptr for a scene's top-level nodes
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node* Child(int index) const;
    const std::vector<std::shared_ptr<Node>>& Children() const { return children_; }
    // A child path below this node: "body/drag". Inactive nodes are found too.
    Node* Find(std::string_view path) const;
    // Reparent; by default keeps the world position, rotation and scale. nullptr makes it top-level.
    void SetParent(Node* parent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Node* ancestor) const;
    Scene* GetScene() const { return scene_; }
    // "a/b/c" from the top of the scene, for messages.
    std::string Path() const;

    // --- transform (world units, degrees counter-clockwise)
    Vec3 LocalPosition() const { return localPos_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalPosition(Vec2 p) { SetLocalPosition(Vec3{p, localPos_.z}); }
    float LocalRotation() const { return localRot_; }
    void SetLocalRotation(float deg);
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec2 s);

    Vec3 Position() const;
    void SetPosition(Vec3 p);
    void SetPosition(Vec2 p) { SetPosition(Vec3{p, Position().z}); }
    // World Z rotation, in [0, 360) as the level code reads it.
    float Rotation() const;
    void SetRotation(float deg);
    Vec2 LossyScale() const;

    Affine LocalMatrix() const { return Affine::TRS(localPos_.xy(), localRot_, localScale_); }
    Affine LocalToWorld() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }
    // Moves by delta, along the node's own axes (Space::Self) or the world's.
    void Translate(Vec2 delta, Space space = Space::Self);

    // Bumped by every change of this node's own transform; systems that mirror it (physics) compare it.
    uint64_t TransformVersion() const { return transformVersion_; }

    // --- components
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    Component* AddComponent(std::shared_ptr<Component> c);
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    // --- lifetime
    // Takes effect at the end of the frame, with everything below it.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    NodeRef Ref() { return NodeRef(this); }

    // Engine internals.
    void AttachChild(std::shared_ptr<Node> child, int index = -1);
    std::shared_ptr<Node> DetachFromParent();
    // Every child at once, in one pass (one DetachFromParent each is a search of the rest).
    std::vector<std::shared_ptr<Node>> DetachChildren();
    Node* RawParent() const { return parent_; }
    void SetSceneRecursive(Scene* s);
    void MarkSceneRoot() { isSceneRoot_ = true; }
    void SetActiveSilently(bool a);
    void ActivateComponents(bool active, bool root = true);  // lifecycle for this subtree
    void DestroyImmediateComponents();
    void EraseComponent(const Component* c);

private:
    void Touch();
    // Tells the scene its tree is not what its kept walks found (Scene::TreeVersion).
    void TreeChanged() const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    template <class T>
    void CollectBelow(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    Vec3 localPos_{};
    float localRot_ = 0;
    Vec2 localScale_{1, 1};
    uint64_t transformVersion_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool isSceneRoot_ = false;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T>
Ref<T>::Ref(T* c) {
    if (c) {
        weak_ = c->weak_from_this();
        raw_ = c;
    }
}

template <class T>
T* Node::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsRemoved()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsRemoved()) out.push_back(t);
    return out;
}

template <class T>
void Node::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    CollectBelow(out, includeInactive, firstOnly);
}

template <class T>
void Node::CollectBelow(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsRemoved()) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    // This node is active in the hierarchy: a child is if its own flag is on.
    for (const auto& ch : children_) {
        if (!includeInactive && !ch->activeSelf_) continue;
        ch->CollectBelow(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* n = this; n; n = n->Parent())
        if (auto* t = n->GetComponent<T>()) return t;
    return nullptr;
}

template <class T, class... Args>
T* Node::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AddComponent(std::shared_ptr<Component>(std::move(c)));
    return raw;
}

}  // namespace engine
