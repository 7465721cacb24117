/*
 * Steps a component through awake, live, not live and destroyed, with flags that keep each handler
 * from running out of turn. SetEnabled and the node both end up in Activate or Deactivate, while
 * Remove only marks and queues.
 */
#include "engine/core/Component.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine {

Scene* Component::scene() const {
    return node_ ? node_->GetScene() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!node_ || removed_ || destroyed_) return;
    Scene* s = node_->GetScene();
    if (!s || !s->IsLive() || !node_->ActiveInHierarchy()) return;
    if (enabled) {
        Activate();
    } else {
        Deactivate(false);
    }
}

void Component::Activate() {
    if (destroyed_ || removed_) return;
    if (!awoken_) {
        // Set before the call, so an Awake that leads back into Activate does not run twice.
        awoken_ = true;
        Awake();
        // Awake may have switched the node off or removed us.
        if (!node_ || !node_->ActiveInHierarchy() || destroyed_ || removed_) return;
    }
    // A disabled component is awoken too but stops here. If Awake switched it off and on again, it
    // is already live and OnEnable is not repeated.
    if (enabled_ && !live_) {
        live_ = true;
        if (Scene* s = scene()) s->TreeChanged();
        LiveChanged(true, false);
        OnEnable();
    }
}

void Component::Deactivate(bool byHierarchy) {
    if (!live_) {
        // Routines of a disabled behaviour still end when its node goes inactive.
        if (byHierarchy && awoken_) LiveChanged(false, true);
        return;
    }
    live_ = false;
    if (Scene* s = scene()) s->TreeChanged();
    OnDisable();
    LiveChanged(false, byHierarchy);
}

void Component::Remove() {
    if (removed_) return;
    removed_ = true;
    if (Scene* s = scene()) {
        s->TreeChanged();
        s->QueueComponentRemoval(this);
    }
}

void Component::DestroyNow() {
    if (destroyed_) return;
    // Going through Deactivate first puts OnDisable ahead of OnDestroy; a component that never
    // awoke gets neither.
    Deactivate(true);
    destroyed_ = true;
    Dying();
    if (awoken_) OnDestroy();
}

}  // namespace engine
