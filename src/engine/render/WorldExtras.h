#pragma once

#include "engine/render/WorldDrawable.h"

namespace engine {

class Scene;

// What the world pass draws over the sorted world items: while the debug view is on (F3), the outline of
// every live collider (solid ones green, triggers orange), with a radius on circles to show their turn.
// Called inside the camera's viewport; ctx.worldToScreen maps world units to pixels.
void DrawWorldExtras(const RenderContext& ctx, Scene& scene, bool debugColliders);

}  // namespace engine
