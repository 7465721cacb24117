#include "game/hero/TriggerWin.h"

#include "engine/core/Node.h"
#include "game/core/Globe.h"
#include "game/screens/World.h"

namespace game {

void TriggerWin::OnContactEnter(const engine::Contact& c) {
    if (c.other && c.other->tag == "win")
        if (World* w = Globe::world.Get()) w->End(EndType::win, "");
}

}  // namespace game
