#pragma once

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/routine/Routine.h"
#include "game/levels/Level17.h"

namespace game {

// The rolling hero again, with a spinning bar in the way that swats him off on a touch, and a sign to
// heaven: a scream (not just a shout) while he stands at the sign lifts him out of the level and into
// heaven, which wins.
class Player20 : public Player17 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kRoteBar{"world/roteBar"};
    static constexpr engine::NodePath kHeavenSign{"world/heaven_sign"};
    static constexpr engine::NodePath kHeaven{"world/heaven"};
    static constexpr engine::NodePath kHeavenBc{"world/heaven/bc"};
    static constexpr engine::NodePath kHeavenCars{"world/heaven/cars"};
    static constexpr engine::NodePath kMoveBg{"Canvas/moveBg"};
    static constexpr engine::NodePath kNeeds[] = {kRoteBar,  kHeavenSign, kHeaven,
                                                  kHeavenBc, kHeavenCars, kMoveBg};

    // How near the sign he must be, and how loud the voice that takes him up.
    static constexpr float kSignReach = 0.1f;
    static constexpr float kHeavenVol = 40;

    void OnContactEnter(const engine::Contact& c) override;
    void FixedUpdate() override;
    void IntoHeaven();

protected:
    void Start() override;

private:
    engine::Routine Ascend();

    engine::NodeRef heaven_sign;
};

}  // namespace game
