#pragma once

#include <string>
#include <vector>

#include "Picture.h"

namespace artpreview {

// The level's background grey: every picture is judged on it.
constexpr SDL_Color kLevelGrey{230, 230, 230, 255};

struct SheetOptions {
    int columns = 6;
    int cell = 256;    // square cell in pixels; larger pictures are shrunk to fit
    double scale = 1;  // rasterise at this multiple of the declared size
};

struct SheetEntry {
    std::string file;  // relative to the folder
    int row = 0, col = 0;
    int w = 0, h = 0;  // declared size
    bool shrunk = false;
    std::string error;  // empty when the picture loaded and has pixels
};

// Every picture in its own cell on the level grey, in the order of `files`. Cells of failed
// pictures carry a red cross. `entries` gets one line per file in the same order.
Surface BuildSheet(const std::string& folder, const std::vector<std::string>& files, const SheetOptions& opt,
                   std::vector<SheetEntry>& entries);

// Helpers shared with the mock-up mode.
void FillRect(SDL_Surface* s, int x, int y, int w, int h, SDL_Color c);
void Blit(SDL_Surface* pic, SDL_Surface* dst, int x, int y);

}  // namespace artpreview
