#include "engine/physics/Collider.h"

#include <algorithm>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsUtil.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shapes.h"

namespace engine {

using namespace physics_detail;

namespace {
constexpr float kDefaultFriction = 0.4f;
}

Collider* Collider::FromFixture(const b2Fixture* f) {
    return f ? reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}

Body* Collider::AttachedBody() const {
    // Asked for every collider on every query: an exact type test (Body is final) spares the
    // dynamic_cast of every component up the chain.
    for (const Node* n = node(); n; n = n->Parent())
        for (const auto& c : n->Components())
            if (typeid(*c) == typeid(Body) && !c->IsRemoved()) return static_cast<Body*>(c.get());
    return nullptr;
}

Node* Collider::BodyNode() const {
    Body* b = AttachedBody();
    return b ? b->node() : node();
}

bool Collider::InWorld() const {
    return !s_->fixtures.empty() && s_->builtOn && s_->builtOn->IsEnabled();
}

bool Collider::OverlapPoint(Vec2 p) const {
    if (s_->world) s_->world->Sync();
    if (!InWorld()) return false;
    for (const b2Fixture* f : s_->fixtures)
        if (f->TestPoint(ToB2(p))) return true;
    return false;
}

float Collider::EffectiveDensity() const {
    return isTrigger ? 0 : std::max(0.0f, density);
}

float Collider::ResolvedFriction(const Body* owner) const {
    if (friction >= 0) return friction;
    return owner ? std::max(0.0f, owner->friction) : kDefaultFriction;
}

float Collider::ResolvedBounciness(const Body* owner) const {
    if (bounciness >= 0) return bounciness;
    return owner ? std::max(0.0f, owner->bounciness) : 0.0f;
}

void Collider::LiveChanged(bool live, bool) {
    if (!live || s_->world) return;
    if (Scene* sc = scene()) {
        s_->world = &sc->System<PhysicsWorld>();
        s_->serial = s_->world->NextSerial();
        s_->world->Add(this);
    }
}

void Collider::Dying() {
    if (!s_->world) return;
    DestroyFixtures();
    DestroyStatic();
    s_->world->Remove(this);
    s_->world = nullptr;
}

void Collider::WorldGone() {
    s_->fixtures.clear();
    s_->builtOn = nullptr;
    s_->staticBody = nullptr;
    s_->world = nullptr;
}

void Collider::ForgetFixture(b2Fixture* f) {
    std::erase(s_->fixtures, f);
    if (s_->fixtures.empty()) s_->builtOn = nullptr;
}

void Collider::DestroyFixtures() {
    if (s_->fixtures.empty()) {
        s_->builtOn = nullptr;
        return;
    }
    b2Body* on = s_->builtOn;
    auto fixtures = std::move(s_->fixtures);
    s_->fixtures.clear();
    s_->builtOn = nullptr;
    for (b2Fixture* f : fixtures) f->GetBody()->DestroyFixture(f);
    // The body it was on needs its mass worked out again.
    if (on && on != s_->staticBody && s_->world) {
        Node* n = node();
        for (const Node* a = n; a; a = a->Parent())
            if (Body* b = a->GetComponent<Body>(); b && b->B2() == on) {
                b->MarkMassDirty();
                break;
            }
    }
}

void Collider::DestroyStatic() {
    if (!s_->staticBody || !s_->world) return;
    if (s_->builtOn == s_->staticBody) DestroyFixtures();
    b2Body* b = s_->staticBody;
    s_->staticBody = nullptr;
    s_->world->DestroyBody(b);
}

void Collider::SyncToWorld(PhysicsWorld& w) {
    Node* n = node();
    if (!s_->watch.Holds(n)) {
        s_->gone = Gone(n);
        s_->owner = AttachedBody();
        s_->chain = ChainHash(n);
    }
    if (!IsLive() || IsRemoved() || s_->gone) {
        DestroyFixtures();
        DestroyStatic();
        return;
    }
    Body* owner = s_->owner;
    b2Body* target = nullptr;
    const Node* frameNode = n;
    const uint64_t chain = s_->chain;
    if (owner) {
        DestroyStatic();
        target = owner->B2();
        if (!target) {
            DestroyFixtures();
            return;
        }
        frameNode = owner->node();
    } else {
        const uint64_t h = chain;
        const Vec2 p = n->Position().xy();
        const float a = FiniteOr0(n->Rotation() * kDeg2Rad);
        if (!s_->staticBody) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = PoseToB2(p);
            def.angle = a;
            s_->staticBody = w.B2().CreateBody(&def);
            s_->staticHash = h;
        } else if (h != s_->staticHash) {
            s_->staticBody->SetTransform(PoseToB2(p), NearestAngle(a, s_->staticBody->GetAngle()));
            s_->staticHash = h;
        }
        target = s_->staticBody;
    }
    // The chain's hash covers every transform and parent from here up, so the pose on the body holds.
    if (chain != s_->poseChain || frameNode != s_->poseFrame) {
        s_->poseToBody = PoseFrame(*frameNode).Inverse() * n->LocalToWorld();
        s_->poseChain = chain;
        s_->poseFrame = frameNode;
    }
    const Affine toBody = s_->poseToBody;
    std::vector<float>& sig = s_->sig;
    sig.assign({isTrigger ? 1.0f : 0.0f, EffectiveDensity(), ResolvedFriction(owner),
                ResolvedBounciness(owner), offset.x, offset.y});
    AppendSignature(sig);
    // Box2D reuses a destroyed body's memory, so a build that made no fixtures (which Box2D never says
    // goodbye to) is also redone when any body has gone since.
    const bool stale = s_->fixtures.empty() && s_->builtEpoch != w.BodyEpoch();
    if (stale || target != s_->builtOn || sig != s_->builtSig || !Near(toBody, s_->builtAffine))
        Rebuild(target, owner, toBody, sig);
}

void Collider::Rebuild(b2Body* target, Body* owner, const Affine& toBody, std::vector<float> sig) {
    DestroyFixtures();
    s_->builtOn = nullptr;
    s_->builtAffine = toBody;
    s_->builtSig = sig;
    ShapeSet shapes;
    BuildShapes(toBody, shapes);
    if (shapes.Empty()) {
        // Counted as built, so that it is tried again (and logged again) only when something changes.
        s_->builtOn = target;
        s_->builtEpoch = s_->world->BodyEpoch();
        // Only the collider's own settings are worth a message: a node scaled to nothing (popping in or
        // out) is left out quietly.
        ShapeSet unscaled;
        BuildShapes(Affine{}, unscaled);
        if (!s_->warned && unscaled.Empty())
            Log::Line("physics: ", KindName(), " on ", node()->Path(),
                      " is too small or too thin to collide; left out");
        s_->warned = unscaled.Empty();
        return;
    }
    s_->warned = false;
    b2FixtureDef fd;
    fd.density = 0;  // masses are summed by the body itself
    fd.friction = sig[2];
    fd.restitution = sig[3];
    fd.isSensor = isTrigger;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    for (const auto& p : shapes.polygons) {
        fd.shape = &p;
        s_->fixtures.push_back(target->CreateFixture(&fd));
    }
    for (const auto& c : shapes.circles) {
        fd.shape = &c;
        s_->fixtures.push_back(target->CreateFixture(&fd));
    }
    s_->builtOn = target;
    if (owner) owner->MarkMassDirty();
}

}  // namespace engine
