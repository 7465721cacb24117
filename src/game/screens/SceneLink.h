#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// A button that goes to a scene: for simple screens that need no handler of their own.
class SceneLink : public engine::Behaviour {
public:
    std::string scene;
    float delay = 0.2f;

protected:
    void Start() override;
};

}  // namespace game
