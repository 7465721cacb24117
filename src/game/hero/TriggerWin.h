#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Wins the level when this object (not necessarily the hero) touches an object tagged "win".
class TriggerWin : public engine::Behaviour {
public:
    void OnContactEnter(const engine::Contact& c) override;
};

}  // namespace game
