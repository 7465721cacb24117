#pragma once

namespace engine {

class Registry;

// Cameras, sprites, particle emitters, world texts and render targets. After the physics types.
void RegisterRenderTypes(Registry& reg);

}  // namespace engine
