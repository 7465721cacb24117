#pragma once

#include "engine/render/WorldDrawable.h"

namespace engine {

class ParticleEmitter;

// Draws an emitter's live particles in one batch: each its size across at its world position, in its
// colour, as the emitter's sprite (keeping the sprite's aspect and pivot) or else a soft round dot.
void DrawParticles(const RenderContext& ctx, const ParticleEmitter& emitter);

}  // namespace engine
