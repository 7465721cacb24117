#pragma once

#include "engine/core/Node.h"
#include "game/levels/Level115.h"

namespace engine {
class Collider;
}

namespace game {

// The food can be taken only once the hero has walked: till then its collider is off, and a hero who never
// walks lets the mouse come closer (1.5 instead of 2.1). Holding the food now makes the mouse give up: it
// never comes, hides after 20 s and the level is lost 10 s later. A hero who never walks waits at most 30
// s: from then on the food is the mouse's again while it is right of x 1.
class Player116 : public Player115 {
public:
    static constexpr int kHideAfter = 1000, kGiveUpAfter = 1500;  // physics steps
    static constexpr int kFoodBackAfter = 1500;
    static constexpr float kFoodBackRightOf = 1;
    static constexpr float kWalkedNear = 2.1f, kStillNear = 1.5f;

    bool Moved() const { return moved; }
    void FixedUpdate() override;

protected:
    void Start() override;
    void PickFood() override;

    int count = 0, count1 = 0;
    engine::Ref<engine::Collider> food_box;
    bool moved = false;

private:
    void MouseHide();
};

}  // namespace game
