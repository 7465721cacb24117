#pragma once

#include <memory>

#include "engine/core/Engine.h"

namespace engine {

class Registry;

// An engine with everything a run needs: resources, records and tweens as services, io's scene loader as
// its scene source, and the engine's own component types. Current from now on.
std::unique_ptr<Engine> MakeEngine(EngineConfig config);

// Registers the engine's own components (sprites, bodies, UI, path tweens...).
void RegisterEngineTypes(Registry& reg);

}  // namespace engine
