/*
 * Binds the physics components to scene data. RegisterPhysicsTypes pairs each field name with the
 * member it fills, while the two FieldCodec readers parse the values that need their own syntax,
 * layer masks and particle bursts. Both readers build the result in a local and assign it only on
 * success, so a failed read leaves the target as it was and puts the reason in err.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/WheelJoint.h"

namespace engine {

namespace {
// Adds one named layer to bits. The shift is defined only for indices below 32, so it relies on
// Layers::Index staying under that. The returns here use the comma operator: err is set first,
// then false is returned.
bool LayerBit(const Json& j, uint32_t& bits, std::string& err) {
    if (!j.is_string()) return err = "expected a layer name, got " + JsonKind(j), false;
    const std::string name = j.get<std::string>();
    const int i = Layers::Index(name);
    if (i < 0) return err = "too many layers for \"" + name + "\"", false;
    bits |= 1u << i;
    return true;
}
}  // namespace

bool FieldCodec<LayerMask>::Read(const Json& j, LayerMask& out, FieldContext&, std::string& err) {
    // Accepts whole numbers from 0 up, however the parser stored them. A negative or fractional
    // number falls through to the error at the end.
    if (j.is_number_unsigned() || (j.is_number_integer() && j.get<int64_t>() >= 0)) {
        // Compared at 64 bits, before narrowing: 4294967296 would otherwise be cut to 0 and
        // quietly select no layer.
        if (j.get<uint64_t>() > LayerMask::kEverything) return err = "layer mask too large", false;
        out.bits = static_cast<uint32_t>(j.get<uint64_t>());
        return true;
    }
    if (j.is_string()) {
        const auto s = j.get<std::string>();
        // These two words are special only as a lone string; inside a list they are looked up as
        // ordinary layer names.
        if (s == "Everything") return out.bits = LayerMask::kEverything, true;
        if (s == "Nothing") return out.bits = 0, true;
    }
    // Names are combined with OR, so a repeated name changes nothing and an empty list gives 0,
    // the same as "Nothing". Layers with indices 0 and 8 give 257.
    uint32_t bits = 0;
    if (j.is_array()) {
        for (const auto& item : j)
            if (!LayerBit(item, bits, err)) return false;
    } else if (j.is_string()) {
        if (!LayerBit(j, bits, err)) return false;
    } else {
        return err = "expected a list of layer names, got " + JsonKind(j), false;
    }
    out.bits = bits;
    return true;
}

bool FieldCodec<ParticleBurst>::Read(const Json& j, ParticleBurst& out, FieldContext& ctx, std::string& err) {
    // Starts at time 0 and count 0, so an object may leave out either key; the array form needs
    // both values.
    ParticleBurst b;
    if (j.is_array() && j.size() == 2) {
        if (!FieldCodec<float>::Read(j[0], b.time, ctx, err) ||
            !FieldCodec<int>::Read(j[1], b.count, ctx, err))
            return false;
    } else if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "time") {
                // The key is put in front of the codec's message so that the error tells which
                // half of the burst was wrong.
                if (!FieldCodec<float>::Read(it.value(), b.time, ctx, err))
                    return err = "time: " + err, false;
            } else if (it.key() == "count") {
                if (!FieldCodec<int>::Read(it.value(), b.count, ctx, err))
                    return err = "count: " + err, false;
            } else {
                // An unknown key is an error, so a misspelt "count" can't silently leave a burst
                // of 0 particles.
                return err = "unknown burst key \"" + it.key() + "\"", false;
            }
        }
    } else {
        return err = "expected {\"time\", \"count\"} or [time, count], got " + JsonKind(j), false;
    }
    if (b.count < 0) return err = "a burst's count can't be negative", false;
    out = b;
    return true;
}

// The strings are the keys scene data uses: renaming one stops existing scenes from setting that
// field, while a C++ member can be renamed freely as long as its string stays.
void RegisterPhysicsTypes(Registry& reg) {
    reg.Add<Body>("Body")
        .Field("bodyType", &Body::bodyType)
        .Field("gravityScale", &Body::gravityScale)
        .Field("mass", &Body::mass)
        .Field("useAutoMass", &Body::useAutoMass)
        .Field("linearDrag", &Body::linearDrag)
        .Field("angularDrag", &Body::angularDrag)
        .Field("simulated", &Body::simulated)
        .Field("freezeRotation", &Body::freezeRotation)
        .Field("freezeX", &Body::freezeX)
        .Field("freezeY", &Body::freezeY)
        .Field("bullet", &Body::bullet)
        .Field("friction", &Body::friction)
        .Field("bounciness", &Body::bounciness)
        .Field("velocity", &Body::velocity_)
        .Field("angularVelocity", &Body::angularVelocity_);

    // Holds the fields the three shapes share; each shape below names Collider as its base and
    // lists only what it adds.
    reg.Add<Collider>("Collider")
        .Field("isTrigger", &Collider::isTrigger)
        .Field("offset", &Collider::offset)
        .Field("density", &Collider::density)
        .Field("friction", &Collider::friction)
        .Field("bounciness", &Collider::bounciness);
    reg.Add<BoxCollider, Collider>("BoxCollider")
        .Field("size", &BoxCollider::size)
        .Field("edgeRadius", &BoxCollider::edgeRadius);
    reg.Add<CircleCollider, Collider>("CircleCollider").Field("radius", &CircleCollider::radius);
    reg.Add<PolygonCollider, Collider>("PolygonCollider").Field("points", &PolygonCollider::points);

    // Joint has pure virtual methods, so no plain Joint can be made. Its entry carries the
    // settings common to the hinge and the wheel, which name it as their base.
    reg.Add<Joint>("Joint")
        .Field("anchor", &Joint::anchor)
        .Field("connectedBody", &Joint::connectedBody)
        .Field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor)
        .Field("connectedAnchor", &Joint::connectedAnchor)
        .Field("enableCollision", &Joint::enableCollision)
        .Field("useMotor", &Joint::useMotor)
        .Field("motorSpeed", &Joint::motorSpeed)
        .Field("maxMotorTorque", &Joint::maxMotorTorque);
    reg.Add<HingeJoint, Joint>("HingeJoint")
        .Field("useLimits", &HingeJoint::useLimits)
        .Field("lowerAngle", &HingeJoint::lowerAngle)
        .Field("upperAngle", &HingeJoint::upperAngle);
    reg.Add<WheelJoint, Joint>("WheelJoint")
        .Field("suspensionFrequency", &WheelJoint::suspensionFrequency)
        .Field("suspensionDampingRatio", &WheelJoint::suspensionDampingRatio)
        .Field("suspensionAngle", &WheelJoint::suspensionAngle)
        .Field("useLimits", &WheelJoint::useLimits)
        .Field("lowerTranslation", &WheelJoint::lowerTranslation)
        .Field("upperTranslation", &WheelJoint::upperTranslation);

    // Only settings are listed. The clock, the live particles and the burst flags sit in the
    // private state and are not scene data.
    reg.Add<ParticleSystem>("ParticleSystem")
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("direction", &ParticleSystem::direction)
        .Field("spreadAngle", &ParticleSystem::spreadAngle)
        .Field("radius", &ParticleSystem::radius)
        .Field("velocityOverLifetime", &ParticleSystem::velocityOverLifetime)
        .Field("velocitySpace", &ParticleSystem::velocitySpace)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("collides", &ParticleSystem::collides)
        .Field("collisionLayers", &ParticleSystem::collisionLayers)
        .Field("collideWithTriggers", &ParticleSystem::collideWithTriggers)
        .Field("bounceOnHit", &ParticleSystem::bounceOnHit)
        .Field("bounciness", &ParticleSystem::bounciness);
}

}  // namespace engine
