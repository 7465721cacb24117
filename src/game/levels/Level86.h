#pragma once

#include "game/levels/Level85.h"

namespace game {

// The snake dragged back to dragTargetX is not caught yet: he must keep hold of it, wriggling, for
// drag_time seconds more. Letting go stops the count; the next pull to the target counts afresh.
class Player86 : public Player85 {
public:
    float drag_time = 2;

protected:
    engine::Routine DragOverDo() override;
};

}  // namespace game
