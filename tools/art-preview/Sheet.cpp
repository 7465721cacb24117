/*
 * Lays pictures out on a contact sheet, filling a grid row by row, and provides the fill and blit
 * helpers. For each file BuildSheet paints the cell, loads the picture fitted to it, centres it
 * inside a thin frame and, on an error, draws a cross on top. The matching entry records the grid
 * position, declared size and error. If the canvas can't be created, no entries are added.
 */
#include "Sheet.h"

#include <algorithm>

namespace artpreview {
namespace {

constexpr int kGutter = 8;
constexpr SDL_Color kGutterGrey{200, 200, 200, 255};
constexpr SDL_Color kBounds{205, 205, 205, 255};
constexpr SDL_Color kFail{220, 40, 40, 255};

void Cross(SDL_Surface* s, int x, int y, int size) {
    for (int i = 0; i < size; ++i) {
        // Each step stamps a 5x5 block centred on the diagonal, so strokes reach 2 pixels outside
        // the square.
        FillRect(s, x + i - 2, y + i - 2, 5, 5, kFail);
        FillRect(s, x + size - 1 - i - 2, y + i - 2, 5, 5, kFail);
    }
}

void Frame(SDL_Surface* s, int x, int y, int w, int h, SDL_Color c) {
    // The frame lies one pixel outside the picture, so the later blit doesn't cover it; w + 2
    // fills in the corners.
    FillRect(s, x - 1, y - 1, w + 2, 1, c);
    FillRect(s, x - 1, y + h, w + 2, 1, c);
    FillRect(s, x - 1, y, 1, h, c);
    FillRect(s, x + w, y, 1, h, c);
}

}  // namespace

void FillRect(SDL_Surface* s, int x, int y, int w, int h, SDL_Color c) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
}

void Blit(SDL_Surface* pic, SDL_Surface* dst, int x, int y) {
    SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_BLEND);
    // SDL writes the clipped rectangle back into r, hence the local copy.
    SDL_Rect r{x, y, pic->w, pic->h};
    SDL_BlitSurface(pic, nullptr, dst, &r);
}

Surface BuildSheet(const std::string& folder, const std::vector<std::string>& files, const SheetOptions& opt,
                   std::vector<SheetEntry>& entries) {
    const int cols = std::max(1, std::min<int>(opt.columns, static_cast<int>(files.size())));
    // Rounds up: 14 files in 6 columns give 19 / 6 = 3 rows. The minimum of 1 for both counts
    // avoids dividing by zero on an empty list.
    const int rows = std::max<int>(1, (static_cast<int>(files.size()) + cols - 1) / cols);
    const int pitch = opt.cell + kGutter;
    // One extra gutter closes the right and bottom edges: 6 columns of 256 give 6 * 264 + 8 = 1592
    // pixels.
    Surface sheet = NewCanvas(cols * pitch + kGutter, rows * pitch + kGutter, kGutterGrey);
    if (!sheet) return nullptr;
    const int room = opt.cell - 8;  // keep a margin so a picture's bounds stay visible
    for (size_t i = 0; i < files.size(); ++i) {
        SheetEntry e;
        e.file = files[i];
        e.row = static_cast<int>(i) / cols;
        e.col = static_cast<int>(i) % cols;
        const int cx = kGutter + e.col * pitch, cy = kGutter + e.row * pitch;
        FillRect(sheet.get(), cx, cy, opt.cell, opt.cell, kLevelGrey);
        Picture p = LoadFitted(folder + "/" + files[i], opt.scale, room, room);
        e.w = p.declaredW;
        e.h = p.declaredH;
        e.error = p.error;
        if (p.surface) {
            SDL_Surface* pic = p.surface.get();
            // The slack of 1 absorbs rounding differences; 400 pixels fitted to 248 count as
            // shrunk, 249 to 248 do not.
            e.shrunk = pic->w < static_cast<int>(p.declaredW * opt.scale) - 1;
            const int x = cx + (opt.cell - pic->w) / 2, y = cy + (opt.cell - pic->h) / 2;
            Frame(sheet.get(), x, y, pic->w, pic->h, kBounds);
            Blit(pic, sheet.get(), x, y);
        }
        if (!e.error.empty()) Cross(sheet.get(), cx + 16, cy + 16, opt.cell - 32);
        entries.push_back(std::move(e));
    }
    return sheet;
}

}  // namespace artpreview
