#pragma once

namespace game {

// A level's state. The voice moves the hero only while `playing`; `end` is final.
enum class GameState { flash = 0, playing = 1, said = 2, end = 3, other = 4 };

}  // namespace game
