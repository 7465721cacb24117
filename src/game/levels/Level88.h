#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level87.h"

namespace game {

// As 87, but the held snake bites, at most attackNo times: a loud sound must jump the hero away before
// the bite lands. A jump while he is not beside the snake is taken for nerves and loses.
class Player88 : public Player87 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kSaid{"world/said"};
    static constexpr engine::NodePath kNeeds[] = {kSaid};

    float attackNo = 3;

    // A loud sound: lets go and jumps up and back. False when he was not beside the snake: lost.
    bool ToJump();

protected:
    void Start() override;
    float MaxVolDo() override;

private:
    engine::Routine SnakeAttack();
    // A bite's landing: true while the level goes on.
    bool Bitten();
};

}  // namespace game
