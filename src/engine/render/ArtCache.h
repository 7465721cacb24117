#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace engine {

// SVG art as rasterised, kept in files of a cache folder so that a later start finds it made: a scene's
// first picture reads its art instead of rasterising it, which cost more than a frame. A file is named
// by a hash of the SVG's text and the picture's size, and holds both again with the rasteriser's version,
// so a changed SVG (or SDL_image) is rasterised anew; a damaged file is a miss and is written over.
// Pictures are stored run-length coded: flat art is mostly runs. Files are written on a thread of the
// cache's own, and the folder is kept under a byte budget, its oldest files going first.
class ArtCache {
public:
    static constexpr int64_t kMaxBytes = int64_t{256} << 20;

    // `dir` empty: keeps nothing and finds nothing.
    explicit ArtCache(std::string dir, int64_t maxBytes = kMaxBytes);
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    // The picture of `svg` at w x h as kept, or null. Any thread may call it.
    SDL_Surface* Find(std::string_view svg, int w, int h) const;
    // Keeps a copy of the picture; the file is written later, on the cache's thread.
    void Keep(std::string_view svg, const SDL_Surface& picture);
    // Waits until every picture handed to Keep is written (tests).
    void Flush();

    // The file a picture of `svg` at w x h is kept in.
    std::string FileOf(std::string_view svg, int w, int h) const;
    // The picture's pixels coded for a file, and back; Decode gives null for anything damaged.
    static std::vector<uint8_t> Encode(std::string_view svg, const SDL_Surface& picture);
    static SDL_Surface* Decode(std::string_view svg, const std::vector<uint8_t>& bytes, int w, int h);

private:
    struct Job {
        std::string file, svg;
        SDL_Surface* picture;  // a copy, freed once written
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
