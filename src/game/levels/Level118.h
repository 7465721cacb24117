#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level117.h"

namespace game {

// The man now parries: a gob that reaches his guard clangs off it and falls harmlessly, and the third
// parry knocks him over. A gob that falls short of his guard still lands on the ground and loses. Level
// 120 builds on this.
class Player118 : public Player117 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kKeepTri{"world/man/keep_tri"};
    static constexpr engine::NodePath kKeep{"world/man/keep"};
    static constexpr engine::NodePath kNeeds[] = {kKeepTri, kKeep};

    Player118() { lose_str = "对不起，我贱！"; }

    int spitting_nob = 0;  // parries so far
    int keepNo = 3;        // parries that knock him over

    void ManKeep() override;

private:
    engine::Routine KnockedOver();
    engine::Routine StandAgain();
};

}  // namespace game
