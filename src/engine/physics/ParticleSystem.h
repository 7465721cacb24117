#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/NotCopied.h"

namespace engine {

class Collider;
class PhysicsWorld;

struct Particle {
    Vec2 position{};  // world
    Vec2 velocity{};
    float size = 0;  // world units across
    Color color{};
    float age = 0;
    float lifetime = 0;
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 0;
};

enum class ParticleSpace { Local, World };

// Emits particles from its node and moves them in world space on the physics step (random draws from
// the seeded Random, so a run repeats). Particles may collide with colliders on chosen layers: a hit
// kills the particle (or bounces it) and, once per step and collider, tells the live behaviours on this
// node (OnParticleCollision(hit node)) and on the hit collider's node and its body's node
// (OnParticleCollision(this node)). Drawn only as render's ParticleEmitter, which scenes use.
class ParticleSystem : public Component {
public:
    // emission
    float rateOverTime = 10;  // particles per second while playing
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;  // alive at once; 0 emits nothing
    float duration = 5;       // one cycle, seconds
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0;  // seconds from Play to the first cycle
    // each particle at birth
    float startSize = 0.1f;
    float startSpeed = 5;
    float startLifetime = 5;
    Color startColor{};
    // shape: a cone from the node, `direction` degrees in the node's frame (90: its up), spreading
    // `spreadAngle` degrees to either side, from a disc of `radius`
    float direction = 90;
    float spreadAngle = 25;
    float radius = 0;
    // motion
    Vec2 velocityOverLifetime{};                         // added to each particle's own velocity
    ParticleSpace velocitySpace = ParticleSpace::Local;  // Local: turns and mirrors with the node
    float gravityModifier = 0;                           // times the world's gravity
    // collision
    bool collides = false;
    LayerMask collisionLayers;
    bool collideWithTriggers = false;
    bool bounceOnHit = false;  // otherwise a particle that hits dies
    float bounciness = 0.5f;   // speed kept by a bounce

    void Play();
    // Stops emitting; the particles out live on unless clear.
    void Stop(bool clear = false);
    void Clear();
    // Emits count particles now, playing or not.
    void Emit(int count);
    bool IsPlaying() const { return s_->playing; }
    // Playing or still has particles out.
    bool IsAlive() const { return s_->playing || !s_->particles.empty(); }
    int ParticleCount() const { return static_cast<int>(s_->particles.size()); }
    // The live particles, for drawing.
    const std::vector<Particle>& Particles() const { return s_->particles; }

    // --- engine internals
    // One step; the colliders hit go to `hits`, each once.
    void Simulate(PhysicsWorld& w, float dt, std::vector<Collider*>& hits);
    void WorldGone() { s_->world = nullptr; }

protected:
    void LiveChanged(bool live, bool byHierarchy) override;
    void Dying() override;

private:
    struct State {
        PhysicsWorld* world = nullptr;
        std::vector<Particle> particles;
        std::vector<bool> burstDone;
        bool playing = false;
        float time = 0;     // into the current cycle
        float pending = 0;  // fractional particles owed by the rate
        float delay = 0;    // of startDelay, still to wait
    };

    void Spawn(int count);
    Vec2 ToWorldDirection(Vec2 local) const;

    NotCopied<State> s_;
};

}  // namespace engine
