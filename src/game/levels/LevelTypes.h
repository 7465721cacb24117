#pragma once

namespace engine {
class Registry;
}

namespace game {

// Every level's own behaviour types, in level order.
void RegisterLevelTypes(engine::Registry& reg);

}  // namespace game
