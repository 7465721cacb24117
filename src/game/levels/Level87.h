#pragma once

#include "game/levels/Level85.h"

namespace game {

// Dragging the snake back wins nothing now: the snake dies only once okTime seconds have passed and he
// then holds it for 2 s without a break. Level 88 builds on this.
class Player87 : public Player85 {
public:
    float okTime = 60;

protected:
    void Start() override;
    engine::Routine DragOverDo() override;

private:
    engine::Routine TimeOk();
};

}  // namespace game
