#pragma once

#include "engine/routine/Routine.h"
#include "game/hero/Player.h"

namespace game {

// The triple jumper: a shout is three hops in a row, each as strong as the shout that started them and
// each taken the moment he lands, while the voice goes unheard. His walk and his hops follow the slope
// underfoot, so uphill a hop goes straight up. Levels 34 to 36 use him too.
class Player33 : public Player {
public:
    Player33() { redo_str = "跳跳跳"; }

    float MaxVolDo() override;
    // The hops of the last shout that are still to come; 0 once they are done.
    int HopsLeft() const { return hopsLeft_; }

    static constexpr int kJumpNob = 3;

protected:
    void Start() override;

private:
    engine::Routine Jump_3();

    int hopsLeft_ = 0;
};

}  // namespace game
