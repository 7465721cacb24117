#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level89.h"

namespace game {

// A man tosses his knife up, catches it on his run and charges: the gun is ready once he holds the knife,
// and he must be shot before he arrives.
class Player91 : public Player89 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kKnife{"world/knifeMan/knife"};
    static constexpr engine::NodePath kMan{"world/knifeMan/man"};
    static constexpr engine::NodePath kBlood{"world/blood"};
    static constexpr engine::NodePath kSaids2{"world/saids2"};
    static constexpr engine::NodePath kNeeds[] = {kKnife, kMan, kBlood, kSaids2};

    Player91() { lose_str = "对不起,我被yin了!"; }

protected:
    engine::Routine StartGame() override;
};

}  // namespace game
