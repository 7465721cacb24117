/*
 * Finds the key for a name in an input script. The match is exact, capitals included, and an
 * unknown name gives nothing, which the script parser reports.
 */
#include "engine/app/Key.h"

#include <utility>

namespace engine {

std::optional<Key> KeyByName(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> kNames[] = {
        {"space", Key::Space},  {"shift", Key::Shift},   {"ctrl", Key::Ctrl}, {"return", Key::Return},
        {"enter", Key::Return}, {"escape", Key::Escape}, {"left", Key::Left}, {"right", Key::Right},
        {"up", Key::Up},        {"down", Key::Down}};
    for (const auto& [n, k] : kNames)
        if (n == name) return k;
    return std::nullopt;
}

}  // namespace engine
