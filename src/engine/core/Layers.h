#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Named physics layers, set up from scene data. Layer 0 is "Default". A static table: layer names are
// part of the game's data, the same in every scene.
class Layers {
public:
    static constexpr int kMax = 32;
    // Index of the name, adding it on first use; -1 when the table is full.
    static int Index(std::string_view name);
    // Index of a known name, or -1.
    static int Find(std::string_view name);
    static const std::string& Name(int index);
    static uint32_t Mask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
