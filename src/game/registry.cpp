#include "game/registry.h"

#include "engine/io/Registry.h"

namespace game {

void RegisterGameTypes(engine::Registry& reg) {
    (void)reg;
}

}  // namespace game
