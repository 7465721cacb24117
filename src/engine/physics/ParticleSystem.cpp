/*
 * Runs an emitter in two phases on each physics step: Simulate first advances the emission clock
 * and spawns what the rate and bursts owe, then ages, moves and collides the particles, newborn
 * ones included. Control calls such as Play and Stop only change the run-time state that Simulate
 * reads on its next run. New particles come in through Spawn, which enforces maxParticles.
 * LiveChanged registers the emitter with the scene's physics world, which drives Simulate.
 */
#include "engine/physics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsUtil.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// A bounced particle is put back this far off the surface so that it does not hit it again at once.
constexpr float kSkin = 0.001f;
}  // namespace

void ParticleSystem::LiveChanged(bool live, bool) {
    Scene* sc = scene();
    if (!sc) return;
    if (live) {
        s_->world = &sc->System<PhysicsWorld>();
        s_->world->Add(this);
        if (playOnAwake) {
            // Play returns at once while playing is set, so it is cleared first: delay, clock and
            // bursts then start afresh even if Play was called before the component went live.
            s_->playing = false;
            Play();
        }
    } else {
        // Switched off: it stops and its particles vanish.
        s_->playing = false;
        s_->particles.clear();
        if (s_->world) s_->world->Remove(this);
    }
}

void ParticleSystem::Dying() {
    if (s_->world) s_->world->Remove(this);
    s_->world = nullptr;
}

void ParticleSystem::Play() {
    if (s_->playing) return;
    s_->playing = true;
    s_->time = 0;
    s_->pending = 0;
    s_->delay = std::max(0.0f, startDelay);
    s_->burstDone.assign(bursts.size(), false);
}

void ParticleSystem::Stop(bool clear) {
    s_->playing = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    s_->particles.clear();
}

void ParticleSystem::Emit(int count) {
    Spawn(count);
}

Vec2 ParticleSystem::ToWorldDirection(Vec2 local) const {
    return physics_detail::LocalDirection(*node(), local);
}

void ParticleSystem::Spawn(int count) {
    const int room = std::max(0, maxParticles) - static_cast<int>(s_->particles.size());
    // With maxParticles 1000 and 990 alive, a request for 25 spawns 10. Room goes negative when
    // maxParticles is lowered below the live count; the test below then spawns nothing.
    count = std::min(count, room);
    if (count <= 0 || !node()) return;
    const Vec2 origin = node()->Position().xy();
    for (int i = 0; i < count; ++i) {
        const float spread = std::fabs(spreadAngle);
        const float a = (direction + (spread > 0 ? Random::Float(-spread, spread) : 0.0f)) * kDeg2Rad;
        const Vec2 dir = ToWorldDirection({std::cos(a), std::sin(a)});
        Vec2 pos = origin;
        if (radius > 0) {
            // Uniform over the disc.
            const float r = radius * std::sqrt(Random::Value());
            const float t = Random::Float(0, 360) * kDeg2Rad;
            pos += ToWorldDirection({std::cos(t) * r, std::sin(t) * r});
        }
        s_->particles.push_back(
            {pos, dir * startSpeed, startSize, startColor, 0, std::max(0.0f, startLifetime)});
    }
}

void ParticleSystem::Simulate(PhysicsWorld& w, float dt, std::vector<Collider*>& hits) {
    // Only the part of a step past the start delay is the emitter's own time.
    const float waited = s_->playing ? std::min(s_->delay, dt) : 0.0f;
    // A delay of 0.05 with steps of 0.02 waits 0.02, 0.02 and 0.01, so the third step emits for
    // its remaining 0.01.
    s_->delay -= waited;
    if (s_->playing && dt > waited) {
        const float run = dt - waited;
        s_->time += run;
        s_->pending += std::max(0.0f, rateOverTime) * run;
        int n = static_cast<int>(s_->pending);
        s_->pending -= static_cast<float>(n);
        // The burst list may be edited while playing; the flags must match its size before they
        // are indexed.
        if (s_->burstDone.size() != bursts.size()) s_->burstDone.resize(bursts.size(), false);
        for (size_t i = 0; i < bursts.size(); ++i)
            if (!s_->burstDone[i] && bursts[i].time <= s_->time) {
                s_->burstDone[i] = true;
                n += std::max(0, bursts[i].count);
            }
        // Checked after the bursts, so one due at the very end still fires. A clock of 5.01 with
        // duration 5 wraps to 0.01, losing no time.
        if (s_->time >= duration) {
            if (looping && duration > 0) {
                s_->time = std::fmod(s_->time, duration);
                s_->burstDone.assign(bursts.size(), false);
            } else {
                s_->playing = false;
            }
        }
        // Rate owed while full is dropped, not saved up for later.
        if (n > 0 && static_cast<int>(s_->particles.size()) >= maxParticles) s_->pending = 0;
        Spawn(n);
    }

    const Vec2 gravity = w.Gravity() * gravityModifier;
    const Vec2 extra =
        velocitySpace == ParticleSpace::Local ? ToWorldDirection(velocityOverLifetime) : velocityOverLifetime;
    auto& ps = s_->particles;
    size_t keep = 0;
    for (size_t i = 0; i < ps.size(); ++i) {
        // Survivors are copied down over the dead in place, keeping their order; a continue before
        // the copy back is what kills a particle.
        Particle p = ps[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity += gravity * dt;
        const Vec2 from = p.position;
        p.position += (p.velocity + extra) * dt;
        if (collides) {
            if (auto hit = w.Segment(from, p.position, collisionLayers.bits, collideWithTriggers)) {
                if (std::find(hits.begin(), hits.end(), hit->collider) == hits.end())
                    hits.push_back(hit->collider);
                if (!bounceOnHit) continue;
                const Vec2 nrm = hit->normal;
                // Mirrors the velocity about the surface: (3, -4) on normal (0, 1) becomes (3, 4),
                // and bounciness 0.5 makes it (1.5, 2).
                p.velocity = (p.velocity - nrm * (2 * p.velocity.Dot(nrm))) * std::max(0.0f, bounciness);
                p.position = hit->point + nrm * kSkin;
            }
        }
        ps[keep++] = p;
    }
    ps.resize(keep);
}

}  // namespace engine
