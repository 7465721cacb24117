#include "game/screens/Chapter.h"

#include "engine/core/Log.h"
#include "game/core/Globe.h"
#include "game/core/Tool.h"

namespace game {

using engine::Log;

const std::array<std::array<int, Chapter::kCols>, Chapter::kRows> Chapter::sceneNob = {{
    {1, 2, 3, 4, 69, 70, 71, 72},
    {5, 6, 7, 8, 73, 74, 75, 76},
    {9, 10, 11, 12, 77, 78, 79, 80},
    {13, 14, 15, 16, 81, 82, 83, 84},
    {17, 18, 19, 20, 85, 86, 87, 88},
    {21, 22, 23, 24, 89, 90, 91, 92},
    {25, 26, 27, 28, 93, 94, 95, 96},
    {29, 30, 31, 32, 97, 98, 99, 100},
    {33, 34, 35, 36, 101, 102, 103, 104},
    {37, 38, 39, 40, 105, 106, 107, 108},
    {41, 42, 43, 44, 109, 110, 111, 112},
    {45, 46, 47, 48, 113, 114, 115, 116},
    {49, 50, 51, 52, 117, 118, 119, 120},
    {53, 54, 55, 56, 121, 122, 123, 124},
    {57, 58, 59, 60, 125, 126, 127, 128},
    {61, 62, 63, 64, 133, 134, 135, 136},
    {65, 66, 67, 68, 129, 130, 131, 132},
}};
// Known from the start: a level reached without the chapter screen (--scene) must still find its next.
int Chapter::sceneTotalNo = Chapter::kRows * Chapter::kCols;
int Chapter::currentOpenNo = 1;
std::string Chapter::chapter_info;

int Chapter::GetSenceNob(int openNo) {
    int count = 0;
    for (const auto& row : sceneNob)
        for (int n : row)
            if (++count == openNo) return n;
    Log::Line("err:", openNo);
    return 0;
}

void Chapter::SetLevelInfo(int openNo) {
    const int c = openNo / 8 + (openNo % 8 != 0 ? 1 : 0);
    const int s = openNo % 8 == 0 ? 8 : openNo % 8;
    chapter_info = std::to_string(c) + "-" + std::to_string(s);
}

void Chapter::ToNextScene() {
    ++currentOpenNo;
    if (currentOpenNo > sceneTotalNo) {
        Tool::LoadScene("EndFlash", 0.2f);
        return;
    }
    SetLevelInfo(currentOpenNo);
    Tool::LoadScene("Level" + std::to_string(GetSenceNob(currentOpenNo)), 0.2f);
    Globe::die_no = 0;
}

void Chapter::ResetStatics() {
    sceneTotalNo = kRows * kCols;
    currentOpenNo = 1;
    chapter_info.clear();
}

}  // namespace game
