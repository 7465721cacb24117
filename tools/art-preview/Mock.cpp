/*
 * Draws a text layout line by line onto one canvas. A bad line adds an error and is skipped, so
 * reading goes on. Pictures are blitted as their lines are read, so later ones cover earlier ones.
 */
#include "Mock.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Sheet.h"

namespace artpreview {

Surface BuildMock(const std::string& artFolder, const std::string& layoutFile,
                  std::vector<std::string>& errors) {
    Surface screen = NewCanvas(720, 1280, kLevelGrey);
    std::ifstream in(layoutFile);
    if (!in) {
        errors.push_back("can't read the layout " + layoutFile);
        return screen;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        std::string res;
        if (!(fields >> res)) continue;
        double x = 0, y = 0, scale = 1;
        if (!(fields >> x >> y)) {
            errors.push_back(layoutFile + ":" + std::to_string(lineNo) + ": expected RESOURCE X Y [SCALE]");
            continue;
        }
        // With nothing left on the line the read fails before touching scale, which stays 1.
        fields >> scale;
        std::string file;
        for (const char* ext : {".svg", ".png"}) {
            // The error_code overload reports a missing path as false instead of throwing.
            std::error_code ec;
            if (std::filesystem::is_regular_file(artFolder + "/" + res + ext, ec)) {
                file = artFolder + "/" + res + ext;
                break;
            }
        }
        if (file.empty()) {
            errors.push_back(layoutFile + ":" + std::to_string(lineNo) + ": no picture " + res);
            continue;
        }
        Picture p = LoadPicture(file, scale);
        // An empty picture has both an error and a surface, so it is reported and still blitted.
        if (!p.error.empty()) errors.push_back(res + ": " + p.error);
        if (p.surface) Blit(p.surface.get(), screen.get(), static_cast<int>(x), static_cast<int>(y));
    }
    return screen;
}

}  // namespace artpreview
