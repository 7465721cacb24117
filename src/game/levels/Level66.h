#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/NodePath.h"
#include "engine/routine/Routine.h"
#include "game/levels/Level65.h"

namespace game {

// The car race to the line: braking throws nobody out here. Brake once past the line at winX and the
// level is won as soon as the car has come to rest; braking before it only stops the wheels.
class Player66 : public Player65 {
public:
    static constexpr float kWinX = 130;
    // Slower than this, the car is at rest.
    static constexpr float kAtRest = 0.01f;

protected:
    void BreakCarDo() override;

private:
    engine::Routine IsWin();
};

// On the car's wheels: a bump as they land.
class Car66 : public engine::Behaviour {
public:
    static constexpr engine::NodePath kGround{"ground"};

    void OnContactEnter(const engine::Contact& c) override;
};

}  // namespace game
