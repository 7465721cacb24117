#pragma once

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/levels/Level59.h"

namespace game {

// The dig ends on a spring that throws the hero up onto a cloud ("cloud"), which takes his wheel and
// sails off with him (its scene tween, if it has one). There every motor speed is doubled: spun up to
// kFlySpeed, the knives fly off the wheel to the goal, and the level is won; carried off the screen
// first, he was too slow.
class Player60 : public Player59 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kFlag{"world/target/flag"};
    static constexpr engine::NodePath kSpring{"spring"};
    static constexpr engine::NodePath kCloud{"cloud"};
    static constexpr engine::NodePath kNeeds[] = {kFlag, kSpring, kCloud};

    static constexpr float kFlySpeed = 1400;  // degrees per second that throw the knives off

    void OnTriggerEnter(const engine::Contact& c) override;
    void FlyKnifes();

protected:
    void Start() override;
    void Spring(engine::Node* spring);
    void Cloud(engine::Node* cloud);
    engine::Routine IntoFlyKnifes();

    engine::NodeRef flag;
};

}  // namespace game
