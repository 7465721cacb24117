/*
 * Keeps the layer names in a fixed array where a name's position is its layer number. Names are
 * only added, so a number or mask once handed out stays valid.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {
namespace {
struct Table {
    std::array<std::string, Layers::kMax> names{"Default"};
    int count = 1;
};
Table& T() {
    static Table t;
    return t;
}
}  // namespace

int Layers::Find(std::string_view name) {
    for (int i = 0; i < T().count; ++i)
        if (T().names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

int Layers::Index(std::string_view name) {
    if (int i = Find(name); i >= 0) return i;
    if (T().count >= kMax) return -1;
    T().names[static_cast<size_t>(T().count)] = std::string(name);
    return T().count++;
}

const std::string& Layers::Name(int index) {
    // Gives an unknown index an empty string that outlives the call, since a reference is
    // returned.
    static const std::string none;
    return index >= 0 && index < T().count ? T().names[static_cast<size_t>(index)] : none;
}

uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
    uint32_t m = 0;
    // Unknown names are added on the way. "Default" and a name at index 1 give 1 | 2 = 3; a name
    // that no longer fits adds no bit.
    for (auto n : names)
        if (int i = Index(n); i >= 0) m |= 1u << i;
    return m;
}

}  // namespace engine
