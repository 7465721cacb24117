#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Carries a stretch value that level code reads; no behaviour of its own.
class OutElastic : public engine::Behaviour {
public:
    float stretching = 0;
};

}  // namespace game
