#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// The line for the end screen when the hero touches this object. A win line, when set, is what a win
// says from then on: the level went otherwise than its own win line tells (the glass broke behind him).
class StrInfo : public engine::Behaviour {
public:
    std::string str;
    std::string win_str;
};

}  // namespace game
