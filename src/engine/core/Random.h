#pragma once

#include <cstdint>

namespace engine {

// The seeded uniform source behind every random draw of the game (--seed). Our own generator, so a seed
// gives the same run on every standard library.
class Random {
public:
    static void Seed(uint64_t seed);
    // Whole number in [min, max): the upper bound is excluded.
    static int Int(int min, int max);
    // Float in [min, max]: both bounds included.
    static float Float(float min, float max);
    // Float in [0, 1].
    static float Value();

private:
    static uint64_t Next();
};

}  // namespace engine
