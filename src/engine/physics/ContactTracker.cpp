/*
 * Turns Box2D's per-fixture contact reports into one enter and one exit per pair of colliders. The
 * begin and end callbacks count touching fixtures for each pair and queue its key when the count
 * leaves or reaches zero. Deliver later compares the count with what was already reported and
 * notifies both sides. A touch that begins and ends between two deliveries therefore sends
 * nothing.
 */
#include "engine/physics/ContactTracker.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsUtil.h"
#include "engine/physics/Seams.h"

namespace engine {

using namespace physics_detail;

bool ContactTracker::Alive(Collider* c) {
    return c && c->IsLive() && !c->IsRemoved() && !Gone(c->node());
}

void ContactTracker::Queue(const Key& k, Pair& p) {
    if (p.queued) return;
    p.queued = true;
    changed_.push_back(k);
}

void ContactTracker::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider* ca = Collider::FromFixture(fa);
    Collider* cb = Collider::FromFixture(fb);
    if (!ca || !cb || ca == cb) return;
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    const bool swap = ca->Serial() > cb->Serial();
    // Lower serial first, so begin and end find the same pair whichever order Box2D lists the
    // fixtures in: serials 7 and 3 give the key {3, 7}. Trigger and solid touches of the same two
    // colliders are separate pairs.
    const Key k{swap ? cb->Serial() : ca->Serial(), swap ? ca->Serial() : cb->Serial(), trigger};
    Pair& p = pairs_[k];
    // Further fixtures only raise the count. A reported pair rebuilt while touching goes 1, 0, 1
    // and keeps its old contact data, and Deliver finds nothing to send.
    if (p.touching++ > 0 || p.reported) return;
    p.a = swap ? cb : ca;
    p.b = swap ? ca : cb;
    b2Body* ba = fa->GetBody();
    b2Body* bb = fb->GetBody();
    b2Vec2 point(0, 0), normal(0, 0), rel = ba->GetLinearVelocity() - bb->GetLinearVelocity();
    if (!trigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        const int32 count = contact->GetManifold()->pointCount;
        if (count > 0) {
            for (int32 i = 0; i < count; ++i) point += wm.points[i];
            point *= 1.0f / static_cast<float>(count);
            normal = wm.normal;
            // Velocity at the contact point includes spin; the plain difference above serves
            // triggers, which have no manifold.
            rel = ba->GetLinearVelocityFromWorldPoint(point) - bb->GetLinearVelocityFromWorldPoint(point);
        }
    }
    // Box2D's normal points from fixture A to fixture B; ours from a to b.
    const float s = swap ? -1.0f : 1.0f;
    p.point = FromB2(point);
    p.normal = FromB2(normal) * s;
    p.relativeVelocity = FromB2(rel) * s;
    Queue(k, p);
}

void ContactTracker::EndContact(b2Contact* contact) {
    Collider* ca = Collider::FromFixture(contact->GetFixtureA());
    Collider* cb = Collider::FromFixture(contact->GetFixtureB());
    if (!ca || !cb || ca == cb) return;
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    const bool swap = ca->Serial() > cb->Serial();
    const Key k{swap ? cb->Serial() : ca->Serial(), swap ? ca->Serial() : cb->Serial(), trigger};
    auto it = pairs_.find(k);
    if (it == pairs_.end()) return;
    if (--it->second.touching <= 0) {
        it->second.touching = 0;
        Queue(k, it->second);
    }
}

void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Disabling lasts for the current solve only, so the test runs again each time; the pair still
    // counts as touching.
    if (OnInnerSeam(*contact)) contact->SetEnabled(false);
}

void ContactTracker::Deliver() {
    // Taken out first, so that pairs queued by handlers wait for the next call instead of growing
    // the list being walked.
    auto changed = std::move(changed_);
    changed_.clear();
    for (const Key& k : changed) {
        // Handlers change the map (and may call back into Box2D); look the pair up afresh each time.
        auto it = pairs_.find(k);
        if (it == pairs_.end()) continue;
        // Cleared before the handlers run, so a change they cause queues the pair again.
        it->second.queued = false;
        const Pair p = it->second;
        if (p.touching > 0 && !p.reported) {
            // Skipped pairs stay unreported, so their later end removes them without an exit.
            if (!Alive(p.a.Get()) || !Alive(p.b.Get())) continue;
            it->second.reported = true;
            SendEnter(p, k.trigger);
        } else if (p.touching == 0) {
            pairs_.erase(it);
            if (p.reported) SendExit(p, k.trigger);
        }
    }
}

void ContactTracker::SendEnter(const Pair& p, bool trigger) {
    for (int side = 0; side < 2; ++side) {
        Collider* me = side == 0 ? p.a.Get() : p.b.Get();
        Collider* other = side == 0 ? p.b.Get() : p.a.Get();
        // Checked again for the second side, as the first side's handlers may have destroyed
        // either collider.
        if (!Alive(me) || !Alive(other)) return;
        const float s = side == 0 ? 1.0f : -1.0f;
        Contact c{other->node(), other->BodyNode(), other, me, p.point, p.normal * s, p.relativeVelocity * s};
        Notify(me->node(), me->BodyNode(), [&](Behaviour& b) {
            if (trigger)
                b.OnTriggerEnter(c);
            else
                b.OnContactEnter(c);
        });
    }
}

void ContactTracker::SendExit(const Pair& p, bool trigger) {
    // Only to a side still live, about an other that still exists (it may have been switched off).
    for (int side = 0; side < 2; ++side) {
        Collider* me = side == 0 ? p.a.Get() : p.b.Get();
        Collider* other = side == 0 ? p.b.Get() : p.a.Get();
        if (!Alive(me) || !other || !other->node()) continue;
        Contact c{other->node(), other->BodyNode(), other, me, {}, {}, {}};
        Notify(me->node(), me->BodyNode(), [&](Behaviour& b) {
            if (trigger)
                b.OnTriggerExit(c);
            else
                b.OnContactExit(c);
        });
    }
}

}  // namespace engine
