#pragma once

#include "engine/core/Math.h"
#include "game/hero/Player.h"

namespace game {

// The rolling hero: the voice pushes him along the ground under him, harder the louder, and he rolls on by
// himself when it stops. It neither walks nor jumps him: a walk or a jump sets his speed outright, and
// would wipe out the roll the voice has built up. Level 20 builds on this.
class Player17 : public Player {
public:
    Player17() {
        lose_str = "对不起，是我蠢!";
        redo_str = "～滚～";
        startVolDo = false;
    }

    float speed_sca = 0.5f;  // force per unit of loudness

    void FixedUpdate() override;

protected:
    // One physics step's push: along the slope of the ground below him, to the right.
    void Roll();

private:
    engine::Vec2 lineDir{0, -1};
};

}  // namespace game
