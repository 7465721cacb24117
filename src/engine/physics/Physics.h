#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Scene;
class Node;
class Collider;

struct RaycastHit {
    Node* node = nullptr;  // the collider's node
    Collider* collider = nullptr;
    Node* bodyNode = nullptr;  // the node of the collider's body (its own node for a static collider)
    Vec2 point{};
    Vec2 normal{};       // of the surface hit, pointing back along the ray
    float distance = 0;  // from the origin; 0 when the ray starts inside the collider
};

// One ray of a batch.
struct Ray {
    Vec2 origin;
    Vec2 direction;
    float distance = 0;
};

// Scene-wide physics queries and settings, for behaviours: Physics::Raycast(*scene(), ...).
class Physics {
public:
    static constexpr uint32_t kAllLayers = LayerMask::kEverything;

    // The nearest collider on one of the layers in layerMask along the ray, triggers left out. A ray that
    // starts inside a collider hits it at distance 0.
    static std::optional<RaycastHit> Raycast(Scene& scene, Vec2 origin, Vec2 direction, float distance,
                                             uint32_t layerMask = kAllLayers);
    // Every collider along the ray, nearest first, one hit per collider.
    static std::vector<RaycastHit> RaycastAll(Scene& scene, Vec2 origin, Vec2 direction, float distance,
                                              uint32_t layerMask = kAllLayers);

    // Raycast for each ray, against the world as it is now: nothing can move between them, so the
    // components are brought up to date with Box2D once, not once a ray.
    static std::vector<std::optional<RaycastHit>> Raycasts(Scene& scene, std::span<const Ray> rays,
                                                           uint32_t layerMask = kAllLayers);

    static Vec2 Gravity(Scene& scene);
    static void SetGravity(Scene& scene, Vec2 gravity);
};

}  // namespace engine
