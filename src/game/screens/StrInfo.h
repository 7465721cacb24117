#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// The line for the end screen when the hero touches this object.
class StrInfo : public engine::Behaviour {
public:
    std::string str;
};

}  // namespace game
