#pragma once

#include "engine/core/NodePath.h"
#include "game/hero/Player.h"

namespace game {

// The hero who walks all the time and whom any sound turns over: gravity flips, he falls up to the
// ceiling and walks on it upside down, and the next sound brings him back. A sound reaches him only
// while he stands on something; one that lasts until he lands turns him over again. Levels 42 to 44 are
// built on him too.
class Player41 : public Player {
public:
    // The triggers of level 41 and what they move. A level of the family holds only the ones it uses, so
    // they are looked up when one fires.
    static constexpr engine::NodePath kMoveFlagTri{"moveFlag_tri"};
    static constexpr engine::NodePath kMoveThornTri{"moveThorn_tri"};
    static constexpr engine::NodePath kStarTri{"star"};
    static constexpr engine::NodePath kFlag{"world/flag"};
    static constexpr engine::NodePath kMoveThorn{"world/grounds/down/moveThorn"};
    static constexpr engine::NodePath kStar{"world/grounds/down/star"};
    static constexpr engine::NodePath kMoveBar{"world/grounds/down/moveBar"};

    // Falling up past this is falling out of the level, as falling below the world's bottom is.
    static constexpr float kUpDieY = 7;

    Player41() {
        redo_str = "反！反！反";
        startVolDo = false;
    }

    // Turns him over, if he stands on something.
    void ChangeDir();

    void FixedUpdate() override;
    void OnTriggerEnter(const engine::Contact& c) override;
};

}  // namespace game
