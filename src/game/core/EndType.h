#pragma once

namespace game {

// How a level ends.
enum class EndType { lose = 0, win = 1 };

}  // namespace game
