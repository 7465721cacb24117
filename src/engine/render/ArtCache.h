#pragma once

#include <SDL_rect.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace engine {

// Pictures made from art, kept in files of a cache folder so that a later start finds them made: a
// scene's first picture reads its art back instead of rasterising it, which cost more than a frame, and
// the copies fitted to the sizes it is drawn at instead of resampling it. A picture is kept under a key
// that says what it is of (an SVG's text; what a fitted copy was made from), at its size: the file is
// named by a hash of the key and the size, and holds both again with the rasteriser's version, so a
// changed SVG (or SDL_image) is made anew; a damaged file is a miss and is written over.
// Pictures are stored run-length coded: flat art is mostly runs. Files are written on a thread of the
// cache's own, and the folder is kept under a byte budget, its oldest files going first.
class ArtCache {
public:
    static constexpr int64_t kMaxBytes = int64_t{256} << 20;
    // A kept picture's file: its pixels coded no larger than twice their size, the largest fitted copy's.
    static constexpr size_t kMaxFileBytes = size_t{2048} * 2048 * 4 * 2;

    // A kept picture as read: its pixels are decoded by Pixels into memory the caller gives.
    struct Kept {
        uint32_t format = 0;  // SDL's pixel format, 4 bytes a pixel
        int w = 0, h = 0;
        std::vector<uint8_t> extra;  // what the maker kept with it
        // Decodes the pixels into rows `pitch` bytes apart; false if the file is damaged.
        bool Pixels(void* dst, int pitch) const;

        std::vector<uint8_t> bytes;
        size_t pixelsAt = 0;
    };

    // `dir` empty: keeps nothing and finds nothing.
    explicit ArtCache(std::string dir, int64_t maxBytes = kMaxBytes);
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    bool Enabled() const { return !dir_.empty(); }
    // What is kept for `key` asked for at w x h, or nothing. The picture may be smaller than asked (an SVG
    // keeps its shape inside the size it is asked for): Kept says its size. Any thread may call it.
    std::optional<Kept> Find(std::string_view key, int w, int h) const;
    // The same, decoded into a new surface; null if nothing is kept or the file is damaged.
    SDL_Surface* FindSurface(std::string_view key, int w, int h) const;
    // Keeps a copy of the picture (32 bits a pixel) and `extra`, found by Find at `asked` (w x h; 0 x 0:
    // the picture's own size); the file is written later, on the cache's thread.
    void Keep(std::string_view key, const SDL_Surface& picture, std::vector<uint8_t> extra = {},
              SDL_Point asked = {0, 0});
    // Waits until every picture handed to Keep is written (tests).
    void Flush();

    // The file a picture of `key` at w x h is kept in.
    std::string FileOf(std::string_view key, int w, int h) const;
    // A short stand-in for a long key (an SVG's text) in the keys of what is made from it.
    static std::string Digest(std::string_view text);
    // The picture coded for a file, and the file read back.
    static std::vector<uint8_t> Encode(std::string_view key, const SDL_Surface& picture,
                                       const std::vector<uint8_t>& extra);
    static std::optional<Kept> Decode(std::string_view key, std::vector<uint8_t> bytes, int w, int h);

private:
    struct SurfaceFree {
        void operator()(SDL_Surface* s) const;
    };
    struct Job {
        std::string file, key;
        std::unique_ptr<SDL_Surface, SurfaceFree> picture;  // a copy
        std::vector<uint8_t> extra;
    };
    void Write();
    void Prune();

    std::string dir_;
    int64_t maxBytes_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    bool writing_ = false, stop_ = false;
    std::thread writer_;
};

}  // namespace engine
