#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level89.h"

namespace game {

// A man walks up as the talk ends. The gun is ready at once, but 0.3 s later the voice is switched off:
// only a shot at once wins.
class Player90 : public Player89 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kMan{"world/man"};
    static constexpr engine::NodePath kNeeds[] = {kMan};

    Player90() {
        lose_str = "对不起，我下不了手~";
        redo_str = "对不起";
    }

protected:
    engine::Routine StartGame() override;
};

}  // namespace game
