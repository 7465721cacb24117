#pragma once

namespace game {

// What a scripted character is doing.
enum class ActType { stand = 0, walk = 1, jump = 2, other = 3 };

}  // namespace game
