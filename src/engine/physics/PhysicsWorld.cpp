/*
 * Owns a scene's Box2D world and keeps the components in step with it. FixedStep pushes component
 * settings into Box2D, steps it, has the bodies take their results parents first, then delivers
 * contacts and moves particles. Ray queries gather fixture hits through Box2D callbacks and reduce
 * them to one per collider; Cast syncs first unless told not to, while Segment leaves that to its
 * caller. The component lists hold raw pointers, so a component must be removed before it dies.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Joint.h"
#include "engine/physics/ParticleSystem.h"
#include "engine/physics/PhysicsTrace.h"
#include "engine/physics/PhysicsUtil.h"

namespace engine {

using namespace physics_detail;

namespace {

// Longest ray Box2D is asked to cast; "infinite" rays are cut to it.
constexpr float kMaxRay = 10000;

// Removing a pointer that is not in the list does nothing, so a component may be removed both when
// switched off and when dying.
template <class T>
void Erase(std::vector<T*>& v, T* x) {
    std::erase(v, x);
}

bool OnLayers(const Collider* c, uint32_t mask) {
    const int layer = c->node()->layer;
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
}

// Gathers the fixtures a ray meets. Box2D reports them in no particular order, so the hits need
// Tidy before the first one is the nearest.
class RayCollector : public b2RayCastCallback {
public:
    RayCollector(uint32_t mask, bool hitTriggers, bool all, float length)
        : mask_(mask), triggers_(hitTriggers), all_(all), length_(length) {}

    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider* c = Collider::FromFixture(f);
        // Returning -1 makes Box2D ignore the fixture and carry on with the ray unclipped.
        if (!c || (f->IsSensor() && !triggers_) || !OnLayers(c, mask_)) return -1;  // not there
        hits.push_back({c->node(), c, c->BodyNode(), FromB2(point), FromB2(normal), fraction * length_});
        // 1 keeps the ray at full length to find everything; returning the fraction cuts it at
        // this hit, so only nearer fixtures can follow.
        return all_ ? 1 : fraction;
    }

    std::vector<RaycastHit> hits;

private:
    uint32_t mask_;
    bool triggers_, all_;
    float length_;
};

class PointCollector : public b2QueryCallback {
public:
    PointCollector(b2Vec2 p, uint32_t mask) : p_(p), mask_(mask) {}

    bool ReportFixture(b2Fixture* f) override {
        Collider* c = Collider::FromFixture(f);
        // The box query also reports fixtures merely close to the point, so TestPoint makes the
        // real decision.
        if (c && !f->IsSensor() && OnLayers(c, mask_) && f->TestPoint(p_)) inside.push_back(c);
        return true;
    }

    std::vector<Collider*> inside;

private:
    b2Vec2 p_;
    uint32_t mask_;
};

// Nearest first; one hit per collider (a collider may be several fixtures).
void Tidy(std::vector<RaycastHit>& hits) {
    // The sort must come first: the loop below keeps the first hit it sees of each collider, which
    // is then its nearest.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    std::vector<RaycastHit> out;
    for (const auto& h : hits)
        if (std::none_of(out.begin(), out.end(),
                         [&](const RaycastHit& o) { return o.collider == h.collider; }))
            out.push_back(h);
    hits = std::move(out);
}

}  // namespace

// Destroying a body makes Box2D destroy its joints and fixtures too. It calls this for each, so
// that the components drop their pointers before they dangle.
class PhysicsWorld::Goodbye : public b2DestructionListener {
public:
    void SayGoodbye(b2Joint* j) override {
        if (Joint* c = Joint::FromB2(j)) c->ForgetJoint();
    }
    void SayGoodbye(b2Fixture* f) override {
        if (Collider* c = Collider::FromFixture(f)) c->ForgetFixture(f);
    }
};

PhysicsWorld::PhysicsWorld(Scene&)
    : world_(std::make_unique<b2World>(ToB2(kDefaultGravity))),
      contacts_(std::make_unique<ContactTracker>()),
      goodbye_(std::make_unique<Goodbye>()) {
    // Box2D does not wake sleeping bodies when gravity changes; with sleep off, resting bodies
    // respond at once.
    world_->SetAllowSleeping(false);
    world_->SetContactListener(contacts_.get());
    world_->SetDestructionListener(goodbye_.get());
    b2BodyDef def;
    def.type = b2_staticBody;
    // A Box2D joint needs two bodies; this static one can serve as the world's side.
    ground_ = world_->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
    // The scene destroys its components first; anything still attached just lets go.
    for (Body* b : bodies_) b->WorldGone();
    for (Collider* c : colliders_) c->WorldGone();
    for (Joint* j : joints_) j->WorldGone();
    for (ParticleSystem* e : emitters_) e->WorldGone();
    world_->SetContactListener(nullptr);
    world_->SetDestructionListener(nullptr);
}

Vec2 PhysicsWorld::Gravity() const {
    return FromB2(world_->GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 g) {
    world_->SetGravity(ToB2(g));
}

void PhysicsWorld::Add(Body* b) {
    bodies_.push_back(b);
}
void PhysicsWorld::Remove(Body* b) {
    Erase(bodies_, b);
}
void PhysicsWorld::Add(Collider* c) {
    colliders_.push_back(c);
}
void PhysicsWorld::Remove(Collider* c) {
    Erase(colliders_, c);
}
void PhysicsWorld::Add(Joint* j) {
    joints_.push_back(j);
}
void PhysicsWorld::Remove(Joint* j) {
    Erase(joints_, j);
}
void PhysicsWorld::Add(ParticleSystem* e) {
    // A second entry would simulate the emitter twice in each step.
    if (std::find(emitters_.begin(), emitters_.end(), e) == emitters_.end()) emitters_.push_back(e);
}
void PhysicsWorld::Remove(ParticleSystem* e) {
    Erase(emitters_, e);
}

void PhysicsWorld::DestroyBody(b2Body* b) {
    ++bodyEpoch_;
    world_->DestroyBody(b);
}

// The order matters: colliders need their bodies, Box2D recomputes a body's mass as fixtures are
// added, so custom mass goes on after them, and joints need the bodies at both ends.
void PhysicsWorld::SyncAll(float dt) {
    for (Body* b : bodies_) b->SyncToWorld(*this, dt);
    for (Collider* c : colliders_) c->SyncToWorld(*this);
    for (Body* b : bodies_) b->ApplyMassIfDirty();
    for (Joint* j : joints_) j->SyncToWorld(*this);
}

void PhysicsWorld::FixedStep(Scene&, float dt) {
    SyncAll(dt);
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    // Parents first: a body below another body's node keeps its own pose.
    std::vector<std::pair<int, Body*>> order;
    order.reserve(bodies_.size());
    for (Body* b : bodies_) order.emplace_back(Depth(b->node()), b);
    // Stable, so bodies of equal depth keep their registration order and the trace hash does not
    // depend on how the sort breaks ties.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& [depth, b] : order) b->AfterStep();
    if (auto* trace = Engine::Current() ? Engine::Current()->Service<PhysicsTrace>() : nullptr) {
        // Folded only after each body has finished AfterStep, because a parent's write can still
        // move the nodes below it.
        for (auto& [depth, b] : order) trace->Fold(*b);
        trace->EndStep(static_cast<int>(order.size()));
    }
    // Runs outside Step, during which Box2D is locked against creating or destroying bodies, and
    // after the poses are updated.
    contacts_->Deliver();
    StepParticles(dt);
}

void PhysicsWorld::StepParticles(float dt) {
    if (emitters_.empty()) return;
    // Contact handlers may just have moved or changed things, and Segment does not sync by itself.
    Sync();
    // Hits are gathered from all emitters before any handler runs. Refs are kept, not pointers,
    // because one handler may destroy what a later entry names.
    std::vector<std::pair<Ref<ParticleSystem>, Ref<Collider>>> hits;
    const auto emitters = emitters_;
    for (ParticleSystem* e : emitters) {
        std::vector<Collider*> hit;
        e->Simulate(*this, dt, hit);
        for (Collider* c : hit) hits.emplace_back(e, c);
    }
    for (auto& [er, cr] : hits) {
        ParticleSystem* e = er.Get();
        Collider* c = cr.Get();
        if (!e || !c || !e->IsLive() || Gone(e->node()) || !c->node() || Gone(c->node())) continue;
        Node* en = e->node();
        Node* cn = c->node();
        // Checked again before each call, as an earlier handler in the same round may have
        // destroyed the other node.
        NodeRef enRef(en), cnRef(cn);
        Notify(en, nullptr, [&](Behaviour& b) {
            if (cnRef) b.OnParticleCollision(cn);
        });
        if (!enRef || !cnRef) continue;
        Notify(cn, c->BodyNode(), [&](Behaviour& b) {
            if (enRef) b.OnParticleCollision(en);
        });
    }
}

std::vector<RaycastHit> PhysicsWorld::Cast(Vec2 origin, Vec2 direction, float distance, uint32_t mask,
                                           bool all, bool sync) {
    if (sync) Sync();
    std::vector<RaycastHit> hits;
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || std::isnan(distance)) return hits;
    const Vec2 d = direction.Normalized();
    // An infinite distance becomes 10000. A negative one passes through and skips the ray below,
    // though colliders around the origin are still found.
    const float len = std::min(distance, kMaxRay);
    const b2Vec2 o = ToB2(origin);
    // A ray that starts inside a collider hits it where it starts.
    PointCollector inside(o, mask);
    b2AABB box;
    box.lowerBound = o - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = o + b2Vec2(b2_linearSlop, b2_linearSlop);
    world_->QueryAABB(&inside, box);
    // Box2D's ray cast does not report a shape that contains the ray's start, so these hits are
    // added by hand, with the reversed ray direction as normal.
    for (Collider* c : inside.inside) hits.push_back({c->node(), c, c->BodyNode(), origin, -d, 0});
    // When only the nearest hit is wanted and the origin is inside a collider, nothing can beat
    // distance 0, so the ray is skipped.
    if (len > 0 && (d.x != 0 || d.y != 0) && (all || hits.empty())) {
        RayCollector ray(mask, false, all, len);
        world_->RayCast(&ray, o, ToB2(origin + d * len));
        hits.insert(hits.end(), ray.hits.begin(), ray.hits.end());
    }
    Tidy(hits);
    if (!all && hits.size() > 1) hits.resize(1);
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t layerMask) {
    auto hits = Cast(origin, direction, distance, layerMask, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<std::optional<RaycastHit>> PhysicsWorld::Raycasts(std::span<const Ray> rays, uint32_t layerMask) {
    Sync();
    std::vector<std::optional<RaycastHit>> out;
    out.reserve(rays.size());
    for (const Ray& r : rays) {
        // The last argument turns off the sync in Cast, already done once above for the whole
        // batch.
        auto hits = Cast(r.origin, r.direction, r.distance, layerMask, false, false);
        out.push_back(hits.empty() ? std::nullopt : std::optional<RaycastHit>(hits.front()));
    }
    return out;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                 uint32_t layerMask) {
    return Cast(origin, direction, distance, layerMask, true);
}

std::optional<RaycastHit> PhysicsWorld::Segment(Vec2 from, Vec2 to, uint32_t layerMask, bool hitTriggers) {
    const Vec2 delta = to - from;
    const float len = delta.Length();
    // Written as a negation so that NaN is rejected too. Box2D asserts on a ray of zero length,
    // which a particle at rest would give.
    if (!(len > 1e-6f) || !std::isfinite(len)) return std::nullopt;
    RayCollector ray(layerMask, hitTriggers, false, len);
    world_->RayCast(&ray, ToB2(from), ToB2(to));
    if (ray.hits.empty()) return std::nullopt;
    Tidy(ray.hits);
    return ray.hits.front();
}

}  // namespace engine

// Box2D times each step and each island for a profile nothing here reads, by gettimeofday: on this
// machine's clock that was a seventh of a busy level's step. The library calls these through its PLT, so
// the game's own definitions stand in for its: the profile reads zero, the simulation is the same.
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const {
    return 0;
}
