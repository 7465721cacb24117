#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace game {

class World;

// Goes moveDis along its own X, turns, comes back, and so on, facing the way it moves; stops when the
// level ends.
class Reciprocate : public engine::Behaviour {
public:
    float moveDis = 1;
    float moveSpeed = 1;

    void Start() override;
    void Update() override;

private:
    float dir = 1;
    float dis = 0;
    engine::Vec2 sca0{1, 1};
    engine::Ref<World> world;
};

}  // namespace game
