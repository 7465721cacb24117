/*
 * Keeps one Box2D joint in line with the component's settings and the two bodies it connects. The
 * component registers with its scene's physics world when it first goes live; SyncToWorld then
 * destroys, rebuilds or merely updates the joint, so the other methods must allow for there being
 * none.
 */
#include "engine/physics/Joint.h"

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsUtil.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using physics_detail::Gone;

Joint* Joint::FromB2(const b2Joint* j) {
    return j ? reinterpret_cast<Joint*>(const_cast<b2Joint*>(j)->GetUserData().pointer) : nullptr;
}

bool Joint::InWorld() const {
    return s_->joint && s_->joint->GetBodyA()->IsEnabled() && s_->joint->GetBodyB()->IsEnabled();
}

void Joint::LiveChanged(bool live, bool) {
    // Once registered it stays so when switched off; SyncToWorld removes just the joint.
    if (!live || s_->world) return;
    if (Scene* sc = scene()) {
        s_->world = &sc->System<PhysicsWorld>();
        s_->world->Add(this);
    }
}

void Joint::Dying() {
    if (!s_->world) return;
    // Must come before the world pointer is cleared, as DestroyJoint does nothing without it.
    DestroyJoint();
    s_->world->Remove(this);
    s_->world = nullptr;
}

void Joint::WorldGone() {
    s_->joint = nullptr;
    s_->world = nullptr;
}

void Joint::DestroyJoint() {
    if (!s_->joint || !s_->world) return;
    b2Joint* j = s_->joint;
    s_->joint = nullptr;
    s_->world->B2().DestroyJoint(j);
}

void Joint::Warn(const std::string& what) {
    // One message per spell of trouble: later syncs stay quiet until SyncToWorld finds both bodies
    // and clears the flag.
    if (!s_->warned)
        Log::Line("physics: ", KindName(), " on ", node()->Path(), ": ", what, "; joint left out");
    s_->warned = true;
}

void Joint::SyncToWorld(PhysicsWorld& w) {
    Node* n = node();
    if (!IsLive() || IsRemoved() || Gone(n)) return DestroyJoint();
    Body* own = n->GetComponent<Body>();
    if (!own) {
        Warn("no Body on its node");
        return DestroyJoint();
    }
    b2Body* bOwn = own->B2();
    // A connected node that is gone leaves the joint held by the world, where it is.
    Node* other = connectedBody.Get();
    if (other && Gone(other)) other = nullptr;
    b2Body* bOther = w.Ground();
    if (other) {
        Body* ob = other->GetComponent<Body>();
        if (!ob) {
            Warn("connected node " + other->Path() + " has no Body");
            return DestroyJoint();
        }
        if (ob == own) {
            Warn("connected to its own body");
            return DestroyJoint();
        }
        bOther = ob->B2();
    }
    if (!bOwn || !bOther) return DestroyJoint();  // not made yet: next time
    s_->warned = false;

    std::vector<float> sig{anchor.x,
                           anchor.y,
                           connectedAnchor.x,
                           connectedAnchor.y,
                           autoConfigureConnectedAnchor ? 1.0f : 0.0f,
                           enableCollision ? 1.0f : 0.0f};
    AppendSignature(sig);
    // Anchors and collision between the two bodies are set only at creation, so a change in them,
    // or a different b2Body at either end, means a new joint.
    if (s_->joint && (sig != s_->sig || s_->builtTo != other || s_->joint->GetBodyA() != bOther ||
                      s_->joint->GetBodyB() != bOwn))
        DestroyJoint();
    if (!s_->joint) {
        const Vec2 worldAnchor = n->TransformPoint(anchor);
        Vec2 connected = worldAnchor;
        // Automatic: both anchors start at the same world point. Otherwise the connected anchor is
        // local to the connected node, or a world position when there is none.
        if (!autoConfigureConnectedAnchor)
            connected = other ? other->TransformPoint(connectedAnchor) : connectedAnchor;
        s_->joint = Create(w, bOther, bOwn, worldAnchor, connected);
        // Signature and target are stored only on success; with no joint, the next sync tries
        // again.
        if (!s_->joint) return;
        s_->joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
        s_->sig = std::move(sig);
        s_->builtTo = other;
    }
    // Runs on new and kept joints alike, so what ApplyLive sets can change without a rebuild.
    ApplyLive(s_->joint);
}

}  // namespace engine
