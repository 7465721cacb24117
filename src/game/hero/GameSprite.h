#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace engine {
class Body;
}

namespace game {

class Player;
class World;

// The base of characters that walk and jump by script.
class GameSprite : public engine::Behaviour {
public:
    void Walk(float speed);
    bool Jump(float speed, float ang);

protected:
    // Subclasses call it from their own start.
    void Start() override;

    engine::Ref<Player> player;
    engine::Ref<World> world;
    engine::Ref<engine::Body> rig;

private:
    bool AtGround();
};

}  // namespace game
