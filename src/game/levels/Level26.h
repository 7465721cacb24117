#pragma once

#include "game/levels/Level25.h"

namespace game {

// The turret of level 25 steered by voice: from a standstill, speaking turns it counter-clockwise and
// shouting clockwise (a voice does not change a turn under way); silence stops it and fires, at most one
// bullet every 0.5 s.
class Player26 : public Player25 {
public:
    void FixedUpdate() override { ShowVolImg(); }

protected:
    void Start() override;
    float MinVolDo() override { return TurnFromStill(speed); }
    float MaxVolDo() override { return TurnFromStill(-speed); }
    float MuteDo() override;

private:
    float TurnFromStill(float degPerSecond);
};

}  // namespace game
