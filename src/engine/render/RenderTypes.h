#pragma once

namespace engine {

class Registry;

// Cameras, sprites, world texts and render targets.
void RegisterRenderTypes(Registry& reg);

}  // namespace engine
