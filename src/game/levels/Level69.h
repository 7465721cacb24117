#pragma once

#include "engine/core/NodePath.h"
#include "game/hero/Player.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class World;
class Ant69;

// The hero stands still and pees: the stream flows the whole time, and the longer a sound is kept up
// (soft or loud alike) the faster and steeper it goes; silence lets it sink back. Levels 70 to 72 build
// on this. Here the stream must drown the ant before it gets to the end of its walk.
class Player69 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kPiss{"world/piss"};
    static constexpr engine::NodePath kAnt{"world/ant"};
    static constexpr engine::NodePath kNeeds[] = {kPiss};

    Player69();

    // The bladder runs dry: the stream sinks and stops, and the voice changes it no more. Once.
    void StartPissOver();
    bool PissIsOver() const { return pissOver; }
    float PissSpeed() const { return piss_speed; }

protected:
    void Start() override;
    float MuteDo() override;
    float MinVolDo() override;
    float MaxVolDo() override;
    // His face while the ant lives: glad after each second in which it lost life.
    virtual engine::Routine SetAtAntLook();
    // The ant, while there is an active one.
    Ant69* ActiveAnt() const;

    engine::NodeRef ant_tr;

private:
    void Piss_reduce();
    void Piss_add();
    void Piss();
    engine::Routine PissOver();

    engine::Ref<engine::ParticleSystem> ps;
    float piss_speed = 1;
    float speed_inv = 0.2f;
    float min_speed = 1;
    float max_speed = 7.5f;
    bool pissOver = false;
};

// The ant of levels 69 and 70. It walks its path (a path tween on its node); at the end of it the level is
// lost. Each counted hit of the stream takes 3 of its life, at most one hit a second; at 0 it drowns.
class Ant69 : public engine::Behaviour {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kWorld{"world"};
    static constexpr engine::NodePath kLifeBar{"world/antLifeBar"};
    static constexpr engine::NodePath kSaid{"world/said"};
    static constexpr engine::NodePath kNeeds[] = {kWorld, kLifeBar, kSaid};

    float life = 90;

    // It stops walking.
    void StopAn();
    // Turns belly up, drops by down_dis and wins the level. The ant dies once: later calls do nothing.
    void Die(float down_dis);
    // The walk is over: the level is lost.
    void OnComplate();
    bool Dead() const { return end; }

    void Start() override;
    // After the walk has moved it this frame.
    void LateUpdate() override;
    void OnParticleCollision(engine::Node* other) override;

private:
    engine::Routine BellyUp(float down_dis);
    engine::Routine Rearm();

    engine::Ref<Player69> player;
    engine::Ref<World> world;
    engine::NodeRef lifeBar;
    bool end = false;
    bool life_b = true;
};

}  // namespace game
