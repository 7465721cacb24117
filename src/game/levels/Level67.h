#pragma once

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/routine/Routine.h"
#include "game/levels/Level65.h"

namespace game {

// Braking throws the hero steeply up (60 degrees), far off the top of the screen at speed; the camera
// stays with the car, and a marker at the edge of the screen shows where he is. The next accelerating
// sound restarts the car at once at startSpeed.
class Player67 : public Player65 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kSign{"world/sign"};
    static constexpr engine::NodePath kSignImg{"world/sign/img"};
    static constexpr engine::NodePath kD{"world/car/body/d"};
    static constexpr engine::NodePath kNeeds[] = {kSign, kSignImg, kD};

    // Beyond this X he is over the cliff top.
    static constexpr float kOverX = 140;
    static constexpr float kRestart = 1500;
    static constexpr float kThrowAngle = 60;

protected:
    void Start() override;
    void BreakCarDo() override;

private:
    engine::Routine ShowLine();
    engine::Routine FollowCar();

    engine::NodeRef carBody;
};

}  // namespace game
