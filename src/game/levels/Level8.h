#pragma once

#include "game/levels/Level5.h"

namespace game {

// The swapped ground and the flying hen. Passing "chang_tri" swaps the ground with the coop for the one
// with the thorns; touching the hen makes her fly the hero home to the coop. Level 5's retry caption and its
// hen and coop contacts hold here; its "henDie" trigger does not.
class Player8 : public Player5 {
public:
    void OnTriggerEnter(const engine::Contact& c) override;

private:
    void SwapGrounds();
    void FlyHome(engine::Node* hen);
    engine::Routine Fly(engine::NodeRef hen);
};

}  // namespace game
