#pragma once

#include "game/hero/Player.h"

namespace game {

// The flapping hero: he cannot walk, and a shout pushes him up only while he is falling, so the player
// keeps him aloft by shouting in bursts. Standing on the ground or rising, the voice does nothing.
class Player9 : public Player {
public:
    Player9() {
        lose_str = "对不起，我菜鸟~~";
        redo_str = "我要飞";
    }

    // "On the ground" for the jump means falling: the base jump then works in mid-air only.
    int AtGround() override;

protected:
    float MinVolDo() override { return 0; }
};

}  // namespace game
