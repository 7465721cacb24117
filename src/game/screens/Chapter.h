#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// The chapter screen, and the level order the whole game goes by: open numbers 1..136 count row by row
// through `sceneNob`; a level's scene is "Level" + its scene number.
class Chapter : public engine::Behaviour {
public:
    static constexpr int kRows = 17;
    static constexpr int kCols = 8;
    static const std::array<std::array<int, kCols>, kRows> sceneNob;
    static int sceneTotalNo;
    static int currentOpenNo;
    static std::string chapter_info;

    // The scene number of an open number; 0 (and "err:" + n in the log) outside 1..136.
    static int GetSenceNob(int openNo);
    static int GetSenceNob_current() { return GetSenceNob(currentOpenNo); }
    static int GetCurrentOpenNo() { return currentOpenNo; }
    // chapter_info := "C-S" for the open number.
    static void SetLevelInfo(int openNo);
    // The next level in play order, or the ending story after the last.
    static void ToNextScene();
    // Static state back to a fresh start (tests).
    static void ResetStatics();
};

}  // namespace game
