#pragma once

#include "engine/core/NodePath.h"
#include "game/screens/World.h"

namespace game {

// Level 23's world: two obstacles stretch out and draw back again every second, and one slides ten units
// to the left and back, without end.
class World23 : public World {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kObs0{"./grounds/obstacles/obs0"};
    static constexpr engine::NodePath kObs1{"./grounds/obstacles/obs1"};
    static constexpr engine::NodePath kObs2{"./grounds/obstacles/obs2"};
    static constexpr engine::NodePath kNeeds[] = {kObs0, kObs1, kObs2};

    // How far the pulsing obstacles stretch: to six times their own length.
    static constexpr float kStretch = 6;

protected:
    void Awake() override;
};

}  // namespace game
