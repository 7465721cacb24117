/*
 * Forwards each query or setting to the PhysicsWorld of the given scene, looking it up on every
 * call, so nothing is cached here and callers need only a Scene.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(Scene& scene, Vec2 origin, Vec2 direction, float distance,
                                           uint32_t layerMask) {
    return scene.System<PhysicsWorld>().Raycast(origin, direction, distance, layerMask);
}

std::vector<std::optional<RaycastHit>> Physics::Raycasts(Scene& scene, std::span<const Ray> rays,
                                                         uint32_t layerMask) {
    return scene.System<PhysicsWorld>().Raycasts(rays, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(Scene& scene, Vec2 origin, Vec2 direction, float distance,
                                            uint32_t layerMask) {
    return scene.System<PhysicsWorld>().RaycastAll(origin, direction, distance, layerMask);
}

Vec2 Physics::Gravity(Scene& scene) {
    return scene.System<PhysicsWorld>().Gravity();
}

void Physics::SetGravity(Scene& scene, Vec2 gravity) {
    // The new value reaches particles as well as bodies, since their simulation reads the world's
    // gravity on each step, scaled by gravityModifier.
    scene.System<PhysicsWorld>().SetGravity(gravity);
}

}  // namespace engine
