#pragma once

#include "engine/core/Node.h"
#include "game/hero/Player.h"

namespace engine {
class Body;
}

namespace game {

// A ring of bullets round the hero, turned by voice: speaking turns it counter-clockwise, shouting
// clockwise, silence stops it. He never walks or jumps. Level 28 builds on this.
class Player27 : public Player {
public:
    engine::Ref<engine::Body> cirBullets_rig;  // the ring
    float speed = 90;                          // degrees per second

    void FixedUpdate() override { ShowVolImg(); }

protected:
    float MuteDo() override { return TurnRing(0); }
    float MinVolDo() override { return TurnRing(speed); }
    float MaxVolDo() override { return TurnRing(-speed); }
    float TurnRing(float degPerSecond);
};

}  // namespace game
