// art-preview: looks at the art the way the game will load it.
//
//   art-preview [--cols N] [--cell PX] [--scale S] FOLDER OUT.png
//       every .svg/.png under FOLDER on one contact sheet; prints "row col file WxH" per cell
//       and a failure list of pictures that did not load or came out empty (exit status 1).
//   art-preview --mock LAYOUT [--root FOLDER] OUT.png
//       a 720x1280 screen mock-up of pictures placed by the layout file (see Mock.h).
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Mock.h"
#include "Sheet.h"

namespace fs = std::filesystem;
using namespace artpreview;

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: art-preview [--cols N] [--cell PX] [--scale S] FOLDER OUT.png\n"
                 "       art-preview --mock LAYOUT [--root FOLDER] OUT.png\n");
    return 2;
}

std::vector<std::string> ArtFiles(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string ext = it->path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext == ".svg" || ext == ".png") files.push_back(fs::relative(it->path(), folder, ec).string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool Save(SDL_Surface* s, const std::string& out) {
    if (s && IMG_SavePNG(s, out.c_str()) == 0) return true;
    std::fprintf(stderr, "art-preview: can't write %s: %s\n", out.c_str(), IMG_GetError());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    SheetOptions opt;
    std::string mock, root = "assets/art";
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--cols" && hasValue) {
            opt.columns = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--cell" && hasValue) {
            opt.cell = std::clamp(std::atoi(argv[++i]), 32, 4096);
        } else if (a == "--scale" && hasValue) {
            opt.scale = std::clamp(std::atof(argv[++i]), 0.05, 16.0);
        } else if (a == "--mock" && hasValue) {
            mock = argv[++i];
        } else if (a == "--root" && hasValue) {
            root = argv[++i];
        } else if (!a.empty() && a[0] == '-') {
            return Usage();
        } else {
            positional.push_back(a);
        }
    }

    if (!mock.empty()) {
        if (positional.size() != 1) return Usage();
        std::vector<std::string> errors;
        Surface screen = BuildMock(root, mock, errors);
        for (const auto& e : errors) std::fprintf(stderr, "FAIL %s\n", e.c_str());
        if (!Save(screen.get(), positional[0])) return 2;
        return errors.empty() ? 0 : 1;
    }

    if (positional.size() != 2) return Usage();
    const std::string& folder = positional[0];
    const std::vector<std::string> files = ArtFiles(folder);
    if (files.empty()) {
        std::fprintf(stderr, "art-preview: no .svg or .png under %s\n", folder.c_str());
        return 2;
    }
    std::vector<SheetEntry> entries;
    Surface sheet = BuildSheet(folder, files, opt, entries);
    if (!Save(sheet.get(), positional[1])) return 2;

    int failed = 0;
    for (const auto& e : entries) {
        std::printf("%d %d %s %dx%d%s\n", e.row, e.col, e.file.c_str(), e.w, e.h,
                    e.shrunk ? " (shrunk)" : "");
        failed += !e.error.empty();
    }
    for (const auto& e : entries)
        if (!e.error.empty()) std::fprintf(stderr, "FAIL %s: %s\n", e.file.c_str(), e.error.c_str());
    std::printf("%zu pictures, %d failed -> %s\n", entries.size(), failed, positional[1].c_str());
    return failed ? 1 : 0;
}
