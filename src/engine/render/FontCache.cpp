/*
 * Turns texts into white textures and caches them by text, size, wrapping, alignment and spacing.
 * Get opens the font on first need through Available, then has Render make the image for a key it
 * hasn't seen. Render tries the art store first and otherwise lays out and draws the lines into
 * one surface; both ways end in Upload, which makes the texture and tracks it in the fit cache.
 * Evict and the destructor release images through Destroy, so the fit cache forgets a texture
 * before it dies.
 */
#include "engine/render/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/ArtCache.h"
#include "engine/render/FitCache.h"
#include "engine/render/FontLocator.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {
constexpr int kMaxPx = 512;
// Caps both sides of a text's image, and is also the size its kept picture is asked for and stored
// at. Changing it leaves texts kept by earlier runs unfound.
constexpr int kMaxSide = 4096;
}  // namespace

FontCache::FontCache(SDL_Renderer* sdl, std::string fontFile, bool systemFonts)
    : sdl_(sdl), wanted_(std::move(fontFile)), systemFonts_(systemFonts) {}

// The font is closed before TTF_Quit, which shuts down the library it belongs to. A fit cache, if
// set, must still be alive here, since Destroy calls it.
FontCache::~FontCache() {
    for (auto& [k, e] : cache_) Destroy(e.image.tex);
    if (font_) TTF_CloseFont(font_);
    if (ttfInit_) TTF_Quit();
}

void FontCache::Destroy(SDL_Texture* tex) {
    if (!tex) return;
    if (fits_) fits_->Forget(tex);
    SDL_DestroyTexture(tex);
}

// Tries to open a font once and remembers the outcome, so a missing font is logged a single time
// and not searched for at each text.
bool FontCache::Available() {
    if (tried_) return font_ != nullptr;
    tried_ = true;
    if (TTF_Init() != 0) {
        Log::Line("no font: SDL_ttf would not start (", TTF_GetError(), "); texts are not drawn");
        return false;
    }
    // Set just after a successful start, so the destructor's TTF_Quit matches it.
    ttfInit_ = true;
    auto open = [this](const std::string& f) {
        // The font library opens what it is given and waits there for a pipe's writer.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(f, ec)) {
            // Gives the log line below a reason to print, as SDL_ttf itself was never asked.
            TTF_SetError("not a regular file");
            return false;
        }
        // The size 24 is a start value; Render sets the real one before it measures or draws.
        font_ = TTF_OpenFontIndex(f.c_str(), 24, 0);
        if (!font_) return false;
        file_ = f;
        // Another font file, or another SDL_ttf, lays texts out anew.
        const SDL_version* v = TTF_Linked_Version();
        // With ec given, these report failure by their return value instead of throwing.
        const auto size = std::filesystem::file_size(f, ec);
        const auto time = std::filesystem::last_write_time(f, ec).time_since_epoch().count();
        fontId_ = f + '\x1f' + std::to_string(size) + '\x1f' + std::to_string(time) + '\x1f' +
                  std::to_string(v->major) + '.' + std::to_string(v->minor) + '.' + std::to_string(v->patch);
        return true;
    };
    if (!wanted_.empty()) {
        if (open(wanted_)) return true;
        Log::Line("font ", wanted_, ": can't open it (", TTF_GetError(), ")",
                  systemFonts_ ? "; looking for a system font" : "");
    }
    if (systemFonts_) {
        const std::string sys = FindSystemCjkFont();
        if (!sys.empty() && open(sys)) return true;
    }
    Log::Line(
        "no font with Chinese glyphs found (install fonts-wqy-microhei or pass --font FILE); "
        "texts are not drawn");
    return false;
}

const TextImage* FontCache::Get(const std::string& text, int px, int wrapWidth, HAlign align,
                                float lineSpacing, int64_t frame) {
    if (text.empty() || px < 1 || !Available()) return nullptr;
    px = std::min(px, kMaxPx);
    wrapWidth = std::clamp(wrapWidth, 0, kMaxSide);
    // Spacing enters the key in hundredths: 1.2 and 1.201 both become 120 and share the image made
    // first.
    const int spacing = static_cast<int>(std::lround(lineSpacing * 100));
    std::string key = text;
    key += '\x1f';
    // The separator ends the text, so its own digits can't run into the numbers: "Hi" at 24 px,
    // wrapped at 300, starts "Hi", separator, "24,300,".
    key += std::to_string(px) + ',' + std::to_string(wrapWidth) + ',' +
           std::to_string(static_cast<int>(align)) + ',' + std::to_string(spacing);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        const std::string keptAs = art_ && art_->Enabled() ? "text\x1f" + fontId_ + '\x1f' + key : "";
        TextImage made = Render(text, px, wrapWidth, align, lineSpacing, keptAs);
        // An image without a texture is cached as well, so a text that can't be drawn isn't
        // rendered again in each frame until it is evicted.
        it = cache_.emplace(std::move(key), Entry{made, 0}).first;
    }
    it->second.lastUsed = frame;
    return it->second.image.tex ? &it->second.image : nullptr;
}

TextImage FontCache::Render(const std::string& text, int px, int wrapWidth, HAlign align, float lineSpacing,
                            const std::string& keptAs) {
    TextImage img;
    // Kept by an earlier run: asked for at the largest size a text can have, found at its own.
    if (!keptAs.empty())
        if (const auto kept = art_->Find(keptAs, kMaxSide, kMaxSide);
            kept && kept->extra.size() == sizeof(int)) {
            int lines = 0;
            std::memcpy(&lines, kept->extra.data(), sizeof lines);
            SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, kept->w, kept->h, 32, kept->format);
            if (block && lines > 0 && kept->Pixels(block->pixels, block->pitch)) {
                img = Upload(block, lines, keptAs);
                SDL_FreeSurface(block);
                // If the upload fails, or the kept pixels are damaged, the text is rendered below
                // as if nothing had been kept.
                if (img.tex) return img;
            } else if (block) {
                SDL_FreeSurface(block);
            }
        }
    // Comes before measuring, as widths, line skip and height all depend on the size set in the
    // font.
    TTF_SetFontSize(font_, px);
    auto measure = [this](std::string_view s) {
        int w = 0, h = 0;
        // SDL_ttf needs a terminated string, which a string_view doesn't promise, hence the copy.
        TTF_SizeUTF8(font_, std::string(s).c_str(), &w, &h);
        return w;
    };
    const auto lines = BreakLines(text, wrapWidth, measure);
    // A line skip of 30 at spacing 1.5 gives 45; negative spacing counts as 0 and puts all lines
    // on top of each other.
    const int skip = static_cast<int>(std::lround(TTF_FontLineSkip(font_) * std::max(0.0f, lineSpacing)));
    const int fontH = TTF_FontHeight(font_);
    int widest = 0;
    for (const auto& l : lines) widest = std::max(widest, l.empty() ? 0 : measure(l));
    // A wrapped text is as wide as its wrap width, so alignment works within that box; without
    // wrapping the widest line sets the width.
    const int w = std::min(kMaxSide, wrapWidth > 0 ? wrapWidth : widest);
    // The last line needs the font's full height, not a skip: three lines at skip 45 and height 28
    // make 2 * 45 + 28 = 118.
    const int h = std::min(kMaxSide, skip * static_cast<int>(lines.size() - 1) + fontH);
    if (w <= 0 || h <= 0) return img;

    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return img;
    // Transparent white, not black: the texture is scaled linearly, and black would bleed into the
    // glyph edges as a dark fringe.
    SDL_FillRect(block, nullptr, 0x00FFFFFF);
    for (size_t i = 0; i < lines.size(); ++i) {
        // A blank line draws nothing but keeps its row, because y0 below comes from the index.
        if (lines[i].empty()) continue;
        SDL_Surface* line = TTF_RenderUTF8_Blended(font_, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
        if (!line) continue;
        SDL_Surface* argb = line->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? line
                                : SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb) {
            // For a 120 px line in a 200 px block: 0 at the left, 80 at the right, 40 centred. A
            // line wider than the block can start below 0.
            const int x0 = align == HAlign::Left    ? 0
                           : align == HAlign::Right ? w - argb->w
                                                    : (w - argb->w) / 2;
            const int y0 = skip * static_cast<int>(i);
            // Glyphs are all white: keep the strongest coverage where lines overlap.
            SDL_LockSurface(argb);
            for (int y = 0; y < argb->h; ++y) {
                const int dy = y0 + y;
                // Rows, and columns below, that fall outside the block are cut off; this happens
                // when a side was capped or a line is wider than the wrap width.
                if (dy < 0 || dy >= h) continue;
                const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                                  y * argb->pitch);
                auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(block->pixels) + dy * block->pitch);
                for (int x = 0; x < argb->w; ++x) {
                    const int dx = x0 + x;
                    if (dx < 0 || dx >= w) continue;
                    const Uint32 a = src[x] >> 24;
                    if (a > (dst[dx] >> 24)) dst[dx] = (a << 24) | 0x00FFFFFF;
                }
            }
            SDL_UnlockSurface(argb);
            // argb may be the very surface in line, which must be freed once.
            if (argb != line) SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(line);
    }
    const int count = static_cast<int>(lines.size());
    img = Upload(block, count, keptAs);
    if (img.tex && !keptAs.empty()) {
        std::vector<uint8_t> extra(sizeof count);
        std::memcpy(extra.data(), &count, sizeof count);
        // Stored under the same nominal size that Find asks for at the top, since the real size
        // isn't known before layout. Keep copies the pixels, so block can be freed next.
        art_->Keep(keptAs, *block, std::move(extra), {kMaxSide, kMaxSide});
    }
    SDL_FreeSurface(block);
    return img;
}

// Leaves block to the caller to free. A null tex in the result means failure, and then nothing was
// tracked.
TextImage FontCache::Upload(SDL_Surface* block, int lines, const std::string& keptAs) {
    TextImage img;
    img.tex = SDL_CreateTextureFromSurface(sdl_, block);
    if (!img.tex) return img;
    SDL_SetTextureBlendMode(img.tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(img.tex, SDL_ScaleModeLinear);
    // Kept, its fitted copies are kept with it.
    if (fits_) fits_->Track(img.tex, keptAs);
    img.width = block->w;
    img.height = block->h;
    img.lines = lines;
    return img;
}

// An image last used in frame `before` itself stays. erase returns the next entry, so the loop
// advances by hand in the other branch.
void FontCache::Evict(int64_t before) {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second.lastUsed < before) {
            Destroy(it->second.image.tex);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
