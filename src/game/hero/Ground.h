#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

// A piece of ground: its box collider and its tiled sprite take one size, so the solid part and the drawn
// part cannot drift apart. The prefab "objs/ground" carries it; a scene sets only the size.
class Ground : public engine::Behaviour {
public:
    engine::Vec2 size{1, 1};

protected:
    void Awake() override;
};

}  // namespace game
