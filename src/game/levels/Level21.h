#pragma once

#include "game/hero/Player.h"

namespace game {

// The runner: he walks on in silence as well as when the player speaks, so only a shout (a jump) changes
// anything. Levels 23 and 24 use him too.
class Player21 : public Player {
public:
    Player21() {
        lose_str = "Sorry, It,s me stupid！！！";
        redo_str = "我要跑";
    }

    float MuteDo() override {
        Walk();
        return 0;
    }
};

}  // namespace game
