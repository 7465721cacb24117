#pragma once

#include "engine/core/Registry.h"
#include "engine/physics/Body.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/ParticleSystem.h"

namespace engine {

// Registers Body, BoxCollider, CircleCollider, PolygonCollider, HingeJoint, WheelJoint and
// ParticleSystem (the simulation of render's ParticleEmitter) with their scene-data fields.
void RegisterPhysicsTypes(Registry& reg);

template <>
struct EnumNames<BodyType> {
    static constexpr std::pair<const char*, BodyType> values[] = {
        {"Dynamic", BodyType::Dynamic}, {"Kinematic", BodyType::Kinematic}, {"Static", BodyType::Static}};
};

template <>
struct EnumNames<ParticleSpace> {
    static constexpr std::pair<const char*, ParticleSpace> values[] = {{"Local", ParticleSpace::Local},
                                                                       {"World", ParticleSpace::World}};
};

// ["Ground", "Default"], "Ground", "Everything", "Nothing" or a bit mask.
template <>
struct FieldCodec<LayerMask> {
    static bool Read(const Json& j, LayerMask& out, FieldContext& ctx, std::string& err);
};

// {"time": 0.5, "count": 10} or [0.5, 10].
template <>
struct FieldCodec<ParticleBurst> {
    static bool Read(const Json& j, ParticleBurst& out, FieldContext& ctx, std::string& err);
};

}  // namespace engine
