/*
 * Lists the scenes an assets folder holds, one per .json file, and picks the levels out of them by
 * name. Both lists come in natural order, as LevelNames filters what SceneNames has sorted.
 */
#include "Scenes.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace bench {
namespace {

// "Level10" after "Level9": runs of digits compare by value.
bool NaturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) &&
            std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t ie = i, je = j;
            while (ie < a.size() && std::isdigit(static_cast<unsigned char>(a[ie]))) ++ie;
            while (je < b.size() && std::isdigit(static_cast<unsigned char>(b[je]))) ++je;
            const std::string na = a.substr(i, ie - i), nb = b.substr(j, je - j);
            // Without leading zeros the longer number is the larger, so 9 sorts before 10 and no
            // number is too long to compare.
            const auto sa = na.find_first_not_of('0'), sb = nb.find_first_not_of('0');
            const std::string va = sa == std::string::npos ? "" : na.substr(sa);
            const std::string vb = sb == std::string::npos ? "" : nb.substr(sb);
            if (va.size() != vb.size()) return va.size() < vb.size();
            if (va != vb) return va < vb;
            i = ie, j = je;
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j];
        ++i, ++j;
    }
    // One name has run out: the shorter rest goes first, and equal names give false, as std::sort
    // requires.
    return a.size() - i < b.size() - j;
}

}  // namespace

bool IsLevel(const std::string& scene) {
    // The length test rules out a bare "Level", for which all_of would be true.
    if (scene.size() <= 5 || scene.rfind("Level", 0) != 0) return false;
    return std::all_of(scene.begin() + 5, scene.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

std::vector<std::string> SceneNames(const std::string& assets) {
    std::vector<std::string> out;
    // With an error code, a folder that can't be read gives an empty list instead of an exception.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(std::filesystem::path(assets) / "scenes", ec), end;
         !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") out.push_back(it->path().stem().string());
    std::sort(out.begin(), out.end(), NaturalLess);
    return out;
}

std::vector<std::string> LevelNames(const std::string& assets) {
    std::vector<std::string> out;
    for (auto& s : SceneNames(assets))
        if (IsLevel(s)) out.push_back(s);
    return out;
}

std::string DefaultAssets() {
    return SHOUTY_ASSETS_DIR;
}

}  // namespace bench
