#pragma once

#include <optional>

#include "engine/render/WorldDrawable.h"

namespace engine {

class Scene;
class Renderer;
class Camera;

// The context of drawing through a camera on the renderer's output.
RenderContext MakeRenderContext(Renderer& r, const Camera& cam);

// Draws the scene's world through its main camera: the background inside the viewport, every live world
// drawable sorted, then the extras (particles, the collider debug view). Outside the viewport the
// picture stays as it was (black). Returns false when the scene has no camera.
bool DrawWorld(Renderer& r, Scene& scene, bool debugColliders);

}  // namespace engine
