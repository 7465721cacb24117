#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level113.h"

namespace game {

// The mouse as in level 113, and the hero's grab may take the food: he holds it up, the voice no longer
// counts, and the mouse comes for it less often (a near decision in five), leaping into his hands.
class Player115 : public Player113 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kPickFood{"./body/pickFood"};
    static constexpr engine::NodePath kNeeds[] = {kPickFood};

    static constexpr int kHeldTension = 5;

    void OnTriggerEnter(const engine::Contact& c) override;

protected:
    virtual void PickFood();
};

}  // namespace game
