#include "engine/render/ArtCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr char kMagic[8] = {'S', 'H', 'Y', 'A', 'R', 'T', '1', '\0'};
constexpr uint32_t kRun = 0x80000000u;

struct Header {
    char magic[8];
    uint32_t rasteriser;  // SDL_image's version: another may draw the same SVG otherwise
    uint32_t format;      // SDL's pixel format of the picture
    uint32_t w, h;
    uint64_t svgHash, svgBytes;
};

uint64_t Hash(std::string_view text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

uint32_t RasteriserVersion() {
    const SDL_version* v = IMG_Linked_Version();
    return (uint32_t{v->major} << 16) | (uint32_t{v->minor} << 8) | v->patch;
}

Header HeaderOf(std::string_view svg, uint32_t format, int w, int h) {
    Header hd{};
    std::memcpy(hd.magic, kMagic, sizeof kMagic);
    hd.rasteriser = RasteriserVersion();
    hd.format = format;
    hd.w = static_cast<uint32_t>(w);
    hd.h = static_cast<uint32_t>(h);
    hd.svgHash = Hash(svg);
    hd.svgBytes = svg.size();
    return hd;
}

void Put(std::vector<uint8_t>& out, uint32_t v) {
    const size_t at = out.size();
    out.resize(at + 4);
    std::memcpy(out.data() + at, &v, 4);
}

}  // namespace

ArtCache::ArtCache(std::string dir, int64_t maxBytes) : dir_(std::move(dir)), maxBytes_(maxBytes) {
    if (dir_.empty()) return;
    writer_ = std::thread([this] { Write(); });
}

ArtCache::~ArtCache() {
    if (!writer_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    writer_.join();
}

std::string ArtCache::FileOf(std::string_view svg, int w, int h) const {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.art", static_cast<unsigned long long>(Hash(svg)), w, h);
    return dir_ + "/" + name;
}

std::vector<uint8_t> ArtCache::Encode(std::string_view svg, const SDL_Surface& s) {
    std::vector<uint8_t> out;
    if (s.format->BytesPerPixel != 4) return out;
    const Header hd = HeaderOf(svg, s.format->format, s.w, s.h);
    out.resize(sizeof hd);
    std::memcpy(out.data(), &hd, sizeof hd);
    // Runs of one pixel, or stretches of pixels as they are, each behind a word that says which and how
    // many; rows are coded as one stream.
    std::vector<uint32_t> px(static_cast<size_t>(s.w) * static_cast<size_t>(s.h));
    for (int y = 0; y < s.h; ++y)
        std::memcpy(
            px.data() + static_cast<size_t>(y) * static_cast<size_t>(s.w),
            static_cast<const uint8_t*>(s.pixels) + static_cast<size_t>(y) * static_cast<size_t>(s.pitch),
            static_cast<size_t>(s.w) * 4);
    size_t i = 0;
    while (i < px.size()) {
        size_t run = 1;
        while (i + run < px.size() && px[i + run] == px[i] && run < kRun - 1) ++run;
        if (run >= 3) {
            Put(out, kRun | static_cast<uint32_t>(run));
            Put(out, px[i]);
            i += run;
            continue;
        }
        size_t lit = 0;
        while (i + lit < px.size() && lit < kRun - 1 &&
               !(i + lit + 2 < px.size() && px[i + lit] == px[i + lit + 1] && px[i + lit] == px[i + lit + 2]))
            ++lit;
        Put(out, static_cast<uint32_t>(lit));
        const size_t at = out.size();
        out.resize(at + lit * 4);
        std::memcpy(out.data() + at, px.data() + i, lit * 4);
        i += lit;
    }
    return out;
}

SDL_Surface* ArtCache::Decode(std::string_view svg, const std::vector<uint8_t>& bytes, int w, int h) {
    Header hd{};
    if (bytes.size() < sizeof hd) return nullptr;
    std::memcpy(&hd, bytes.data(), sizeof hd);
    const Header want = HeaderOf(svg, hd.format, w, h);
    if (std::memcmp(hd.magic, want.magic, sizeof kMagic) != 0 || hd.rasteriser != want.rasteriser ||
        hd.w != want.w || hd.h != want.h || hd.svgHash != want.svgHash || hd.svgBytes != want.svgBytes ||
        SDL_BYTESPERPIXEL(hd.format) != 4 || w <= 0 || h <= 0)
        return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, hd.format);
    if (!s) return nullptr;
    // The surface's rows may be padded: the stream is decoded into a packed copy first.
    const size_t total = static_cast<size_t>(w) * static_cast<size_t>(h);
    std::vector<uint32_t> px(total);
    size_t at = sizeof hd, n = 0;
    auto word = [&](uint32_t& v) {
        if (at + 4 > bytes.size()) return false;
        std::memcpy(&v, bytes.data() + at, 4);
        at += 4;
        return true;
    };
    bool ok = true;
    while (ok && n < total) {
        uint32_t control = 0, value = 0;
        if (!word(control)) break;
        const size_t count = control & ~kRun;
        if (count == 0 || count > total - n) {
            ok = false;
        } else if (control & kRun) {
            ok = word(value);
            if (ok) std::fill_n(px.begin() + static_cast<std::ptrdiff_t>(n), count, value);
            n += count;
        } else if (at + count * 4 > bytes.size()) {
            ok = false;
        } else {
            std::memcpy(px.data() + n, bytes.data() + at, count * 4);
            at += count * 4;
            n += count;
        }
    }
    if (!ok || n != total || at != bytes.size()) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                    px.data() + static_cast<size_t>(y) * static_cast<size_t>(w), static_cast<size_t>(w) * 4);
    return s;
}

SDL_Surface* ArtCache::Find(std::string_view svg, int w, int h) const {
    if (dir_.empty()) return nullptr;
    std::string err;
    const auto bytes = Files::ReadAll(FileOf(svg, w, h), &err);
    return bytes ? Decode(svg, *bytes, w, h) : nullptr;
}

void ArtCache::Keep(std::string_view svg, const SDL_Surface& picture) {
    if (dir_.empty()) return;
    // Coding and writing are the thread's: the frame that made the picture only copies it.
    SDL_Surface* copy = SDL_DuplicateSurface(const_cast<SDL_Surface*>(&picture));
    if (!copy) return;
    Job job{FileOf(svg, picture.w, picture.h), std::string(svg), copy};
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void ArtCache::Flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return jobs_.empty() && !writing_; });
}

void ArtCache::Write() {
    Prune();
    bool told = false;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping, with everything written
            job = std::move(jobs_.front());
            jobs_.pop_front();
            writing_ = true;
        }
        const std::vector<uint8_t> bytes = Encode(job.svg, *job.picture);
        SDL_FreeSurface(job.picture);
        std::string err;
        if (!(Files::CreateDirectories(dir_) && Files::WriteAll(job.file, bytes, &err)) && !told) {
            // Once: a cache that can't be written only costs the next start its art again.
            Log::Line("can't keep rasterised art in ", dir_, " (", err.empty() ? "no folder" : err, ")");
            told = true;
        }
        {
            std::lock_guard lock(mutex_);
            writing_ = false;
        }
        idle_.notify_all();
    }
}

void ArtCache::Prune() {
    namespace fs = std::filesystem;
    struct Kept {
        fs::file_time_type when;
        uintmax_t bytes;
        std::string path;
    };
    std::vector<Kept> kept;
    int64_t total = 0;
    std::error_code ec;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".art") continue;
        std::error_code e2;
        const uintmax_t bytes = it->file_size(e2);
        const auto when = it->last_write_time(e2);
        if (e2) continue;
        kept.push_back({when, bytes, it->path().string()});
        total += static_cast<int64_t>(bytes);
    }
    if (total <= maxBytes_) return;
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.when < b.when; });
    for (const Kept& k : kept) {
        if (total <= maxBytes_) break;
        if (Files::Delete(k.path)) total -= static_cast<int64_t>(k.bytes);
    }
}

}  // namespace engine
