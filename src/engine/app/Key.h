#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keys the game reads (the keyboard microphone: Space speaks, Shift+Space shouts, Ctrl+Space screams).
enum class Key { Space, Shift, Ctrl, Return, Escape, Left, Right, Up, Down, Count };

// "space", "shift", "ctrl", "return" (or "enter"), "escape", "left", "right", "up", "down".
std::optional<Key> KeyByName(std::string_view name);

}  // namespace engine
