#pragma once

#include <cstdint>

namespace engine {

// A set of physics layers (bit i: layer i). Scene data gives it as a list of layer names, one name,
// "Everything", "Nothing" or a number.
struct LayerMask {
    static constexpr uint32_t kEverything = 0xFFFFFFFFu;
    uint32_t bits = kEverything;

    constexpr bool Has(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
