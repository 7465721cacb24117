#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Mirrors a left-facing picture so that it faces the way other code moves it.
class MoveChangeDir : public engine::Behaviour {
public:
    void Start() override;

private:
    engine::Routine Keep();
};

}  // namespace game
