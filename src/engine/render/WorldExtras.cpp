#include "engine/render/WorldExtras.h"

#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"

namespace engine {

void DrawWorldExtras(const RenderContext& ctx, Scene& scene, bool debugColliders) {
    (void)ctx, (void)scene, (void)debugColliders;
    // Particles: for each live emitter of the scene, draw its live particles here, e.g. a sprite quad
    // (ctx.renderer.SpriteTexture + Quad) or a dot (Fan) at ctx.worldToScreen.Apply(position).
    // Colliders (debugColliders): outline each collider with ctx.renderer.Line in world-to-screen space.
}

}  // namespace engine
