#pragma once

#include "engine/physics/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

// Particles as scenes have them: physics moves them, this draws them with the sprites. The live particles
// go in one batch: each its size across at its world position, in its colour, as `sprite` (keeping the
// sprite's aspect and pivot) or else a soft round dot.
class ParticleEmitter : public ParticleSystem, public WorldDrawable {
public:
    int sortingOrder = 0;
    Sprite sprite;

    int SortingOrder() const override { return sortingOrder; }
    void DrawWorld(const RenderContext& ctx) override;
};

}  // namespace engine
