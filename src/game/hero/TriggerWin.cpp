#include "game/hero/TriggerWin.h"

#include "engine/core/Node.h"
#include "game/core/Globe.h"
#include "game/hero/Player.h"
#include "game/screens/World.h"

namespace game {

void TriggerWin::OnContactEnter(const engine::Contact& c) {
    if (!c.other || c.other->tag != "win") return;
    World* w = Globe::world.Get();
    if (!w) return;
    // The win is the hero's, so it shows his line: the line the level left is its lose line.
    const Player* hero = Globe::player.Get();
    w->End(EndType::win, hero ? hero->win_str : "");
}

}  // namespace game
