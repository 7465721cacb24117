#pragma once

namespace engine {
class Registry;
}

namespace game {

// The one list of every game type scenes may name.
void RegisterGameTypes(engine::Registry& reg);

}  // namespace game
