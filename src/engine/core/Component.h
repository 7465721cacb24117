#pragma once

#include <memory>

namespace engine {

class Node;
class Scene;
struct TypeInfo;

// Anything attached to a node. The lifecycle follows the node: awake the first time the node is active in
// the hierarchy, enable/disable as it (or `enabled`) changes, destroy with the node.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    // Copies make clones for Instantiate: only the settings travel, never the attachment or lifecycle.
    Component(const Component& o) : std::enable_shared_from_this<Component>(), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Node* node() const { return node_; }
    Scene* scene() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on a node active in the hierarchy: OnEnable has run and OnDisable has not.
    bool IsLive() const { return live_; }
    // Removed from its node at the end of the frame.
    void Remove();
    bool IsRemoved() const { return removed_; }
    const TypeInfo* Type() const { return type_; }
    void SetType(const TypeInfo* t) { type_ = t; }

    // Engine internals: driven by Node and Scene.
    void Attach(Node* n) { node_ = n; }
    void Activate();
    void Deactivate(bool byHierarchy);
    void DestroyNow();
    bool Awoken() const { return awoken_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // For engine subclasses: called as the component goes live or stops being live, around
    // OnEnable/OnDisable. byHierarchy tells a node deactivation from enabled = false.
    virtual void LiveChanged(bool live, bool byHierarchy) { (void)live, (void)byHierarchy; }
    // For engine subclasses: the last call before OnDestroy, whether or not the component was live.
    virtual void Dying() {}

private:
    Node* node_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool removed_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
