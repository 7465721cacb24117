/*
 * Keeps a node and its Box2D body in step. Before a step, SyncToWorld passes changed settings,
 * node poses and queued moves to Box2D; after it, AfterStep writes the simulated pose back to the
 * node. The hash in syncedHash, taken at each exchange, tells a node moved from outside from one
 * moved by the simulation. Until the body exists, velocities and forces are stored and Create
 * hands them over. Angles are degrees towards the engine and radians towards Box2D.
 */
#include "engine/physics/Body.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsUtil.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_detail;

namespace {

// A kinematic body moved further than this in one step jumps there instead of sweeping: anything in
// between would be hit at hundreds of metres per second.
constexpr float kMaxSweep = 1.0f;
// A kinematic body swept to its node's pose lands this close to it by rounding alone (metres, radians).
constexpr float kDriveSlack = 1e-4f;
// Just above a quarter turn (about 1.571), so turning by 90 degrees in one step still sweeps.
constexpr float kMaxSweepAngle = 1.6f;  // radians
// Rotational inertia per unit of mass for a body without colliders (a disc of radius 0.14).
constexpr float kBareInertia = 0.01f;
// Floor for masses, which keeps the division in AddForce and the mass given to Box2D away from
// zero.
constexpr float kMinMass = 1e-4f;

b2BodyType ToB2(BodyType t) {
    switch (t) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

// Replaces NaN and infinity, since Box2D asserts that the values of a new body are finite.
float Finite(float v, float fallback = 0) {
    return std::isfinite(v) ? v : fallback;
}

}  // namespace

PhysicsWorld* Body::World() const {
    return s_->world;
}

// Registers with the world once, the first time the body is live. Going out of life does not undo
// it: SyncToWorld then disables the b2Body, and Dying removes it.
void Body::LiveChanged(bool live, bool) {
    if (!live || s_->world) return;
    if (Scene* sc = scene()) {
        s_->world = &sc->System<PhysicsWorld>();
        s_->world->Add(this);
    }
}

// The pointer is cleared before the b2Body is destroyed because Box2D reports the ended contacts
// by callback during that call, and code reached from there must find no body.
void Body::Dying() {
    if (!s_->world) return;
    if (b2Body* b = s_->body) {
        s_->body = nullptr;
        s_->world->DestroyBody(b);
    }
    s_->world->Remove(this);
    s_->world = nullptr;
}

// A b2World frees its bodies itself, so the pointers are only dropped. A later Dying finds no
// world and returns at once.
void Body::WorldGone() {
    s_->body = nullptr;
    s_->world = nullptr;
}

// Makes the b2Body from the node's pose and the current fields, without fixtures.
void Body::Create(PhysicsWorld& w) {
    Node* n = node();
    b2BodyDef def;
    def.type = ToB2(bodyType);
    def.position = physics_detail::PoseToB2(n->Position().xy());
    def.angle = Finite(n->Rotation() * kDeg2Rad);
    def.linearVelocity = physics_detail::ToB2({Finite(velocity_.x), Finite(velocity_.y)});
    def.angularVelocity = freezeRotation ? 0 : Finite(angularVelocity_ * kDeg2Rad);
    def.linearDamping = std::max(0.0f, Finite(linearDrag));
    def.angularDamping = std::max(0.0f, Finite(angularDrag));
    def.gravityScale = Finite(gravityScale, 1);
    // Bodies never fall asleep, so a resting one needs no waking when something around it changes.
    def.allowSleep = false;
    def.awake = true;
    def.fixedRotation = freezeRotation;
    def.bullet = bullet;
    // The same condition as `want` in SyncToWorld, which therefore has nothing to switch right
    // after creation.
    def.enabled = IsLive() && simulated && !IsRemoved() && !Gone(n);
    b2Body* b = w.B2().CreateBody(&def);
    s_->body = b;
    // From here on, copies of what Box2D was given; ApplySettings compares the public fields with
    // them to find changes.
    s_->type = bodyType;
    s_->gravityScale = gravityScale;
    s_->linearDrag = linearDrag;
    s_->angularDrag = angularDrag;
    s_->bullet = bullet;
    s_->freezeRotation = freezeRotation;
    s_->mass = mass;
    s_->useAutoMass = useAutoMass;
    // The real mass depends on the colliders' fixtures, so it is left to ApplyMassIfDirty.
    s_->massDirty = true;
    s_->syncedHash = ChainHash(n);
    // Forces collected before the body existed are passed on once and then cleared.
    if (s_->pendingForce.x != 0 || s_->pendingForce.y != 0)
        b->ApplyForceToCenter(physics_detail::ToB2(s_->pendingForce), true);
    if (s_->pendingTorque != 0) b->ApplyTorque(s_->pendingTorque, true);
    s_->pendingForce = {};
    s_->pendingTorque = 0;
}

// The settings are plain fields that can change at any time, so changes are found by comparison.
// Besides SyncToWorld, the velocity and force calls run this first: a body just switched to
// Dynamic would otherwise ignore the force, as Box2D still held it as static or kinematic.
void Body::ApplySettings() {
    b2Body* b = s_->body;
    if (!b) return;
    // Changing the type makes Box2D reset the mass by its own rules, so ours must be set again.
    // The same goes for fixed rotation below.
    if (bodyType != s_->type) {
        b->SetType(ToB2(bodyType));
        s_->type = bodyType;
        s_->massDirty = true;
    }
    // The assignment inside the call records the new value and passes it on in one go.
    if (gravityScale != s_->gravityScale) b->SetGravityScale(s_->gravityScale = Finite(gravityScale, 1));
    if (linearDrag != s_->linearDrag)
        b->SetLinearDamping(std::max(0.0f, Finite(s_->linearDrag = linearDrag)));
    if (angularDrag != s_->angularDrag)
        b->SetAngularDamping(std::max(0.0f, Finite(s_->angularDrag = angularDrag)));
    if (bullet != s_->bullet) b->SetBullet(s_->bullet = bullet);
    if (freezeRotation != s_->freezeRotation) {
        b->SetFixedRotation(s_->freezeRotation = freezeRotation);
        s_->massDirty = true;
    }
    if (mass != s_->mass || useAutoMass != s_->useAutoMass) {
        s_->mass = mass;
        s_->useAutoMass = useAutoMass;
        s_->massDirty = true;
    }
}

// Sums mass, centre and inertia over the colliders, then scales the result to the wanted total.
// Only a dynamic body has a mass in Box2D; a change to dynamic marks the mass dirty again.
void Body::ApplyMassIfDirty() {
    b2Body* b = s_->body;
    if (!b || !s_->massDirty) return;
    s_->massDirty = false;
    if (b->GetType() != b2_dynamicBody) return;
    // Fixtures carry no density inside Box2D (its own mass reset can abort on far-off slivers); the
    // colliders' densities are summed here instead.
    float m = 0, inertia = 0;
    b2Vec2 centre(0, 0);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        const Collider* c = Collider::FromFixture(f);
        const float d = c ? c->EffectiveDensity() : 0;
        if (d <= 0) continue;
        b2MassData md;
        f->GetShape()->ComputeMass(&md, d);
        m += md.mass;
        centre += md.mass * md.center;
        // Box2D gives md.I about the body's origin, not the shape's own centre, so plain addition
        // is right.
        inertia += md.I;
    }
    float centred = 0;
    if (m > 0) {
        centre *= 1.0f / m;
        // Moves the inertia from the origin to the common centre. A mass of 2 at (3, 0) with 18.5
        // about the origin has 18.5 - 2 * 9 = 0.5 about its centre. Rounding must not take it
        // below zero.
        centred = std::max(0.0f, inertia - m * b2Dot(centre, centre));
    }
    // Automatic mass falls back to the field when no collider has density.
    float target = useAutoMass && m > 0 ? m : std::max(kMinMass, Finite(mass, 1));
    if (m > 0) {
        // Same shape, other total: colliders that sum to 4 with `mass` at 2 get half the inertia.
        centred *= target / m;
    } else {
        centre.SetZero();
        centred = target * kBareInertia;
    }
    b2MassData out;
    out.mass = target;
    out.center = centre;
    const float cc = b2Dot(centre, centre);
    // SetMassData wants the inertia about the origin again, so the offset goes back in: 0.5 + 2 *
    // 9 = 18.5 in the case above.
    out.I = centred + target * cc;
    // Box2D takes the offset back out in floats; keep what is left above zero.
    if (!(out.I - target * cc > 0)) out.I = target * cc * (1 + 1e-5f) + 1e-6f;
    b->SetMassData(&out);
}

// Puts an existing body at the node's pose at once, without touching its velocity.
void Body::Teleport() {
    b2Body* b = s_->body;
    const Node* n = node();
    const Vec2 p = n->Position().xy();
    const float a = NearestAngle(Finite(n->Rotation() * kDeg2Rad), b->GetAngle());
    b->SetTransform(physics_detail::ToB2({Finite(p.x), Finite(p.y)}), a);
}

// A NaN in the pose makes the comparisons false, so it never counts as reached.
bool Body::AtPose(Vec2 pos, float angle) const {
    const b2Body* b = s_->body;
    const float ca = b->GetAngle();
    return (physics_detail::ToB2(pos) - b->GetPosition()).Length() <= kDriveSlack &&
           std::fabs(NearestAngle(angle, ca) - ca) <= kDriveSlack;
}

bool Body::Drive(Vec2 pos, float angle, float dt) {
    b2Body* b = s_->body;
    const b2Vec2 cur = b->GetPosition();
    const float ca = b->GetAngle();
    angle = NearestAngle(angle, ca);
    const b2Vec2 d = physics_detail::ToB2(pos) - cur;
    const float da = angle - ca;
    // Written as negated comparisons so that NaN is refused as well.
    if (!(d.Length() <= kMaxSweep) || !(std::fabs(da) <= kMaxSweepAngle)) return false;
    // Saved only by the first drive before a step. A node move followed by MovePosition drives
    // twice, and the second must not take the first one's speed for the body's own.
    if (!s_->driven) {
        s_->savedVelocity = FromB2(b->GetLinearVelocity());
        s_->savedAngular = b->GetAngularVelocity();
    }
    s_->driven = true;
    // AfterStep puts a kinematic body exactly on its target; a dynamic one may be stopped on the
    // way and stays where it got to.
    s_->drivenKinematic = b->GetType() == b2_kinematicBody;
    s_->drivenPos = pos;
    s_->drivenAngle = angle;
    b->SetLinearVelocity((1.0f / dt) * d);
    b->SetAngularVelocity(da / dt);
    return true;
}

// The order is settings, enabling, the node's pose, queued moves, frozen axes. With dt at zero or
// below it stops after the pose, and queued moves wait for a call with real time.
void Body::SyncToWorld(PhysicsWorld& w, float dt) {
    Node* n = node();
    const bool gone = IsRemoved() || Gone(n);
    if (!s_->body) {
        if (!IsLive() || gone) return;
        Create(w);
    }
    ApplySettings();
    b2Body* b = s_->body;
    const bool want = IsLive() && !gone && simulated;
    const uint64_t h = ChainHash(n);
    if (want != b->IsEnabled()) {
        // The node may have moved while the body was off, so it jumps there instead of sweeping.
        // The new hash keeps the block below from moving it again.
        if (want) {
            Teleport();
            s_->syncedHash = h;
        }
        b->SetEnabled(want);
    }
    if (h != s_->syncedHash) {
        if (bodyType == BodyType::Kinematic && want) {
            // Swept during the step, so that what it carries comes along; queries before then see it
            // where it was.
            if (dt > 0) {
                // A change that leaves its pose where the body is (a new scale, its own or a parent's)
                // lets it go on moving as it was: driven to where it already is, it would stand still.
                const Vec2 p = n->Position().xy();
                const float a = n->Rotation() * kDeg2Rad;
                // Already there: left alone. Near enough: swept. Too far or not finite: placed at
                // once.
                if (!AtPose(p, a) && !Drive(p, a, dt)) Teleport();
                // Without time to step the old hash stays, so the next real step still sees the
                // change and sweeps.
                s_->syncedHash = h;
            }
        } else {
            Teleport();
            s_->syncedHash = h;
        }
    }
    if (dt <= 0) return;
    // Box2D keeps turning a fixed-rotation body at whatever speed it was given.
    if (freezeRotation && b->GetType() == b2_dynamicBody && b->GetAngularVelocity() != 0)
        b->SetAngularVelocity(0);
    // A part that was not asked for keeps the body's current value. A static body can't move by
    // velocity, so it is placed directly.
    if (want && (s_->movePending || s_->rotatePending)) {
        const Vec2 p = s_->movePending ? s_->moveTarget : FromB2(b->GetPosition());
        const float a = s_->rotatePending ? s_->rotateTarget * kDeg2Rad : b->GetAngle();
        if (bodyType == BodyType::Static || !Drive(p, a, dt))
            b->SetTransform(physics_detail::PoseToB2(p), NearestAngle(a, b->GetAngle()));
    }
    // Cleared for a disabled body too: a move asked of it is dropped, not carried out once it is
    // enabled.
    s_->movePending = s_->rotatePending = false;
    if (want && b->GetType() == b2_dynamicBody && (freezeX || freezeY)) {
        // Taken after the queued moves: a jump moves the frozen place along, while sweep speed on
        // a frozen axis is cleared below.
        s_->frozenPos = FromB2(b->GetPosition());
        b2Vec2 v = b->GetLinearVelocity();
        if (freezeX) v.x = 0;
        if (freezeY) v.y = 0;
        b->SetLinearVelocity(v);
    }
}

// Ends a drive, puts frozen axes back and hands the pose to the node.
void Body::AfterStep() {
    b2Body* b = s_->body;
    if (!b) return;
    if (!b->IsEnabled()) {
        s_->driven = false;
        return;
    }
    // Where the node goes: the body's pose, or for a driven kinematic body the pose it was driven to.
    std::optional<std::pair<Vec2, float>> drivenTo;
    if (s_->driven) {
        s_->driven = false;
        if (s_->drivenKinematic) {
            // Swept there by its velocity, but for rounding; setting the pose again costs Box2D a new
            // place in its tree, so only a body that is visibly off is put back.
            const b2Vec2 off = b->GetPosition() - physics_detail::ToB2(s_->drivenPos);
            if (off.Length() > kDriveSlack || std::fabs(b->GetAngle() - s_->drivenAngle) > kDriveSlack)
                b->SetTransform(physics_detail::PoseToB2(s_->drivenPos), s_->drivenAngle);
            // The node gets the very pose that was asked for, so rounding can't creep into it.
            drivenTo.emplace(s_->drivenPos, s_->drivenAngle);
        }
        // The sweep's speed was only a means to arrive; the body goes on with the velocity it had
        // before.
        b->SetLinearVelocity(physics_detail::ToB2(s_->savedVelocity));
        b->SetAngularVelocity(s_->savedAngular);
    }
    if (b->GetType() == b2_dynamicBody && (freezeX || freezeY)) {
        // Contacts can push a body along a frozen axis during the step, so its position is
        // restored as well as its speed.
        b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
        if (freezeX) p.x = s_->frozenPos.x, v.x = 0;
        if (freezeY) p.y = s_->frozenPos.y, v.y = 0;
        b->SetTransform(p, b->GetAngle());
        b->SetLinearVelocity(v);
    }
    Node* n = node();
    // A static body never moves its node; there the node always leads.
    if (b->GetType() != b2_staticBody) {
        const Vec2 p = drivenTo ? drivenTo->first : FromB2(b->GetPosition());
        const Vec3 np = n->Position();
        // Written only on a real difference, and z stays the node's own.
        if (np.x != p.x || np.y != p.y) n->SetPosition(Vec3{p, np.z});
        const float deg = (drivenTo ? drivenTo->second : b->GetAngle()) * kRad2Deg;
        // Box2D angles can run past a full turn, so they are wrapped before comparing: 370 degrees
        // matches a node at 10.
        if (std::fabs(Wrap360(deg) - n->Rotation()) > 1e-4f) n->SetRotation(deg);
    }
    // Taken after the writes above, so the next SyncToWorld doesn't mistake them for a move from
    // outside.
    s_->syncedHash = ChainHash(n);
}

Vec2 Body::Velocity() const {
    return s_->body ? FromB2(s_->body->GetLinearVelocity()) : velocity_;
}

// velocity_ is kept for Create in case there is no body yet. Settings go first because Box2D
// ignores a velocity given to a static body.
void Body::SetVelocity(Vec2 v) {
    velocity_ = v;
    ApplySettings();
    if (s_->body) s_->body->SetLinearVelocity(physics_detail::ToB2(v));
}

float Body::AngularVelocity() const {
    return s_->body ? s_->body->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Body::SetAngularVelocity(float degPerSecond) {
    angularVelocity_ = degPerSecond;
    ApplySettings();
    if (s_->body) s_->body->SetAngularVelocity(degPerSecond * kDeg2Rad);
}

// A force acts over the next step, an impulse changes the velocity at once. Without a body, forces
// are summed for Create and an impulse goes into the starting velocity using the `mass` field: 6
// on a mass of 2 adds 3.
void Body::AddForce(Vec2 force, ForceMode mode) {
    ApplySettings();
    if (b2Body* b = s_->body) {
        // Box2D divides an impulse by the mass right away, so a pending mass change has to be in
        // place first.
        ApplyMassIfDirty();
        if (mode == ForceMode::Force)
            b->ApplyForceToCenter(physics_detail::ToB2(force), true);
        else
            b->ApplyLinearImpulseToCenter(physics_detail::ToB2(force), true);
        return;
    }
    if (bodyType != BodyType::Dynamic) return;
    if (mode == ForceMode::Force)
        s_->pendingForce += force;
    else
        velocity_ += force / std::max(kMinMass, mass);
}

void Body::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
    ApplySettings();
    b2Body* b = s_->body;
    // Without a body the point is left out, and the force acts without turning.
    if (!b) return AddForce(force, mode);
    ApplyMassIfDirty();
    if (mode == ForceMode::Force)
        b->ApplyForce(physics_detail::ToB2(force), physics_detail::ToB2(worldPoint), true);
    else
        b->ApplyLinearImpulse(physics_detail::ToB2(force), physics_detail::ToB2(worldPoint), true);
}

void Body::AddTorque(float torque, ForceMode mode) {
    ApplySettings();
    if (b2Body* b = s_->body) {
        ApplyMassIfDirty();
        if (mode == ForceMode::Force)
            b->ApplyTorque(torque, true);
        else
            b->ApplyAngularImpulse(torque, true);
        return;
    }
    // An impulse would need the inertia, which isn't known before the body exists, so only a
    // torque in Force mode is kept.
    if (bodyType == BodyType::Dynamic && mode == ForceMode::Force) s_->pendingTorque += torque;
}

// Only notes the target; the last call before a step counts, and SyncToWorld carries it out.
void Body::MovePosition(Vec2 p) {
    s_->movePending = true;
    s_->moveTarget = p;
}

void Body::MoveRotation(float degrees) {
    s_->rotatePending = true;
    s_->rotateTarget = degrees;
}

// Reads the body, so a node moved since the last exchange is not seen until the next sync.
Vec2 Body::Position() const {
    return s_->body ? FromB2(s_->body->GetPosition()) : node()->Position().xy();
}

// Not wrapped while a body exists, so it can lie outside 0 to 360.
float Body::Rotation() const {
    return s_->body ? s_->body->GetAngle() * kRad2Deg : node()->Rotation();
}

// Box2D reports zero for static and kinematic bodies, so those return the field.
float Body::Mass() const {
    return s_->body && s_->body->GetType() == b2_dynamicBody ? s_->body->GetMass() : mass;
}

bool Body::InWorld() const {
    return s_->body && s_->body->IsEnabled();
}

}  // namespace engine
