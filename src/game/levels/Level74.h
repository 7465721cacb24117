#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level73.h"

namespace game {

// The hearts bring a dinosaur instead of the girl. A heart in the first 10 s seals it: from then on a
// 5 s pause loses, and the last heart brings the dinosaur. Ten silent seconds bring him anyway, but
// a second later the hearts turn grey, push him back by 1 each, and one that reaches "win" wins.
class Player74 : public Player73 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kDinosaur{"world/dinosaur"};
    static constexpr engine::NodePath kDinoStand{"world/dinosaur/stand"};
    static constexpr engine::NodePath kDinoHeart{"world/dinosaur/stand/heart1"};
    static constexpr engine::NodePath kWin{"world/win"};
    static constexpr engine::NodePath kNeeds[] = {kDinosaur, kDinoStand, kDinoHeart, kWin};

    Player74() { lose_str = "对不起，是我天真~"; }

protected:
    void Start() override;
    void SendOver() override;

private:
    engine::Routine DinosaursDo();
    engine::Routine DinosaursMove();
};

}  // namespace game
