#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level69.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The flower again, but the bladder runs dry after 26 s and the level is lost 2 s later. Peeing on the
// rain cloud (Cloud72) makes it rain on the flowers instead, and stops that clock.
class Player72 : public Player69 {
public:
    void StopTimeToDie() { StopRoutine("TimeToDie"); }

protected:
    void Start() override;

private:
    engine::Routine TimeToDie();
};

// The rain cloud. Hit by the stream while the level is being played, it stops drifting and rains on
// "flowers" (whose stages then grow with less water) until the flower has grown: stage 1 must be open
// 15 s after the hit, the full-grown stage 2 after 30 s.
class Cloud72 : public engine::Behaviour {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kFlowers{"flowers"};
    static constexpr engine::NodePath kPlayer{"player"};
    static constexpr engine::NodePath kNeeds[] = {kFlowers, kPlayer};

    bool Raining() const;

    void Start() override;
    void OnParticleCollision(engine::Node* other) override;

private:
    engine::Routine Die();
    float StageAlpha(int stage) const;

    engine::Ref<engine::ParticleSystem> ps;
    engine::NodeRef flowers;
};

}  // namespace game
