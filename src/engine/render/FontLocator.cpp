/*
 * Asks fontconfig for its best match to a named family, then to plain sans-serif, and takes a
 * match only when its character set holds three sample characters. The configuration is loaded for
 * a single search and destroyed after it.
 */
#include "engine/render/FontLocator.h"

#include <fontconfig/fontconfig.h>

namespace engine {
namespace {

bool Covers(FcPattern* font) {
    FcCharSet* cs = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &cs) != FcResultMatch || !cs) return false;
    for (FcChar32 c : {0x5927u, 0x58F0u, 0x70B9u})
        if (!FcCharSetHasChar(cs, c)) return false;
    return true;
}

std::string Match(FcConfig* cfg, const char* query) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(query));
    if (!pat) return {};
    FcConfigSubstitute(cfg, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* font = FcFontMatch(cfg, pat, &res);
    std::string file;
    // FcFontMatch gives the nearest font even when nothing really fits, so the glyphs are checked
    // before its file is taken.
    if (font && res == FcResultMatch && Covers(font)) {
        FcChar8* f = nullptr;
        // The string belongs to the pattern, so it is copied before the pattern is destroyed.
        if (FcPatternGetString(font, FC_FILE, 0, &f) == FcResultMatch && f) file = reinterpret_cast<char*>(f);
    }
    if (font) FcPatternDestroy(font);
    FcPatternDestroy(pat);
    return file;
}

}  // namespace

std::string FindSystemCjkFont() {
    FcConfig* cfg = FcInitLoadConfigAndFonts();
    if (!cfg) return {};
    std::string file = Match(cfg, "WenQuanYi Micro Hei:lang=zh-cn");
    if (file.empty()) file = Match(cfg, "sans-serif:lang=zh-cn");
    FcConfigDestroy(cfg);
    return file;
}

}  // namespace engine
