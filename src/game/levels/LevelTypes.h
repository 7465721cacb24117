#pragma once

namespace engine {
class Registry;
}

namespace game {

// Every level's own behaviour types, in level order.
void RegisterLevelTypes(engine::Registry& reg);

// The levels' own state that outlives an attempt (counters kept while the game runs), back to a fresh
// start.
void ResetLevelState();

}  // namespace game
