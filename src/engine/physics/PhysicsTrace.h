#pragma once

#include <cstdint>

#include "engine/core/Engine.h"

namespace engine {

class Body;

// A running hash of every body's pose and velocity after every physics step of a run, bit for bit: two
// runs with the same seed and input that hash alike went the same way step by step. The app adds it for
// --trace-physics; without it the physics costs nothing more.
class PhysicsTrace : public EngineService {
public:
    void Fold(const Body& body);
    void EndStep(int bodies);
    uint64_t Hash() const { return hash_; }
    int64_t Steps() const { return steps_; }

private:
    void Mix(uint64_t v);

    uint64_t hash_ = 0xcbf29ce484222325ull;  // FNV-1a's offset basis
    int64_t steps_ = 0;
};

}  // namespace engine
