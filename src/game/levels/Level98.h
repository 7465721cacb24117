#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level97.h"

namespace game {

// Two fish swim to and fro in the pit. Swimming their first way, one that passes under the hero while he
// pushes jumps up and kisses him; one that finds the poop in the water eats it. They stay a danger for
// as long as the level runs.
class Player98 : public Player97 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kFish0{"world/fish0"};
    static constexpr engine::NodePath kFish1{"world/fish1"};
    static constexpr engine::NodePath kNeeds[] = {kFish0, kFish1};

    Player98() { lose_str = "对不起，我被亲了！"; }

protected:
    void Start() override;

private:
    engine::Routine Fish(engine::NodeRef fish);
    // The fish leaps, kisses him and falls back to its depth; the loss follows.
    engine::Routine Kiss(engine::NodeRef fish, float homeY);
    // The fish takes the poop and goes on swimming.
    void Eat(engine::Node* fish, engine::Node* poop);
};

}  // namespace game
