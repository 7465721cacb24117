#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// The name of an end picture, handed to Globe when the hero touches this object.
class EndImg : public engine::Behaviour {
public:
    std::string img_path;
};

}  // namespace game
