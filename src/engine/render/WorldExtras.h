#pragma once

#include "engine/render/WorldDrawable.h"

namespace engine {

class Scene;

// The one place where the world pass draws what is not a sprite or a text: particles of the scene's
// emitters and, while the debug view is on (F3), the physics colliders. Called inside the camera's
// viewport after the sorted world items; ctx.worldToScreen maps world units to pixels.
void DrawWorldExtras(const RenderContext& ctx, Scene& scene, bool debugColliders);

}  // namespace engine
