#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level118.h"

namespace game {

// The man taunts the hero every three seconds and parries every gob; he is never knocked over. The trick
// is not to spit at all: after his tenth taunt, if the hero never spat, he gets bored and walks off. No
// intro and no time limit.
class Player120 : public Player118 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kStand{"world/man/stand"};
    static constexpr engine::NodePath kNeeds[] = {kStand};

    // One taunt every this many physics steps (three seconds), ten of them before he goes.
    static constexpr int kTauntEvery = 150, kTaunts = 10;

    Player120() {
        lose_str = "对不起,是我狗蛋!";
        // The retry button keeps the lose screen's own caption.
        redo_str = "";
    }

protected:
    void Begin() override;

private:
    engine::Routine ManSaid();
};

}  // namespace game
