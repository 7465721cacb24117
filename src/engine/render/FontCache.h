#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class ArtCache;
class FitCache;

enum class HAlign { Left, Center, Right };

// A text rendered white (tint it when drawing), lines laid out and aligned inside its width.
struct TextImage {
    SDL_Texture* tex = nullptr;
    int width = 0, height = 0;
    int lines = 0;
};

// The CJK font and the texts rendered with it. The font is looked for when the first text is drawn:
// the --font file, else a system font through fontconfig. With none, one log line and no text is drawn.
class FontCache {
public:
    FontCache(SDL_Renderer* sdl, std::string fontFile, bool systemFonts);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    bool Available();
    const std::string& FontFile() const { return file_; }
    // `px`: the font's pixel size; `wrapWidth`: the width to wrap at and align in (0: no wrapping).
    // Null without a font, for an empty text or a size below one pixel.
    const TextImage* Get(const std::string& text, int px, int wrapWidth, HAlign align, float lineSpacing,
                         int64_t frame);
    void Evict(int64_t before);
    // Told of every text texture made and freed, so it may keep fitted copies of them.
    void SetFits(FitCache* fits) { fits_ = fits; }
    // Where texts rendered are kept for a later run, which reads them back instead of laying them out
    // and rendering them again.
    void SetArtCache(ArtCache* art) { art_ = art; }

private:
    struct Entry {
        TextImage image;
        int64_t lastUsed = 0;
    };
    TextImage Render(const std::string& text, int px, int wrapWidth, HAlign align, float lineSpacing,
                     const std::string& keptAs);
    // The texture of a rendered text's picture, white with its coverage as alpha.
    TextImage Upload(SDL_Surface* block, int lines, const std::string& keptAs);

    void Destroy(SDL_Texture* tex);

    SDL_Renderer* sdl_;
    FitCache* fits_ = nullptr;
    ArtCache* art_ = nullptr;
    std::string wanted_, file_;
    std::string fontId_;  // the font file as texts rendered with it are kept under
    bool systemFonts_;
    bool tried_ = false;
    bool ttfInit_ = false;
    TTF_Font* font_ = nullptr;
    std::unordered_map<std::string, Entry> cache_;
};

}  // namespace engine
