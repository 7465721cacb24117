#include "engine/core/Random.h"

namespace engine {
namespace {
uint64_t g_state = 0x9E3779B97F4A7C15ull;
}

void Random::Seed(uint64_t seed) {
    g_state = seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
}

// splitmix64: small, fast, and good enough for game draws.
uint64_t Random::Next() {
    uint64_t z = (g_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::Int(int min, int max) {
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Value() {
    // 24 bits of mantissa, scaled so that 1 itself can come out.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Float(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace engine
