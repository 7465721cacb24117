#pragma once

#include "game/levels/Level5.h"

namespace game {

// The sliding floor: four pieces slide to and fro one after another, and each stops for good the moment
// the hero lands on it. The hen and the coop act as in level 5;
// its scene keeps the lose screen's own retry caption.
class Player6 : public Player5 {
public:
    void OnContactEnter(const engine::Contact& c) override;

protected:
    void Start() override;
};

}  // namespace game
