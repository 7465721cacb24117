/*
 * Keeps rasterised pictures on disk, one file per key and size, so they can be loaded instead of
 * drawn again. Keep queues a copy of a picture, and one writer thread codes it with Encode and
 * writes it out. Find reads a file on the caller's thread and has Decode check it; the pixels stay
 * coded until Kept::Pixels unpacks them. The mutex guards the queue and the stop_ and writing_
 * flags; wake_ rouses the writer and idle_ rouses Flush.
 */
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

constexpr char kMagic[8] = {'S', 'H', 'Y', 'A', 'R', 'T', '2', '\0'};
// Top bit of a control word. 0x80000005 and one pixel stand for five copies of it; 0x00000005 is
// followed by five pixels as they are.
constexpr uint32_t kRun = 0x80000000u;

// Copied to and from the file as raw bytes, so the order and size of the fields are the file
// format. A change here needs a new kMagic, or old files would be misread.
struct Header {
    char magic[8];
    uint32_t rasteriser;  // SDL_image's version: another may draw the same SVG otherwise
    uint32_t format;      // SDL's pixel format of the picture
    uint32_t w, h;
    uint64_t keyHash, keyBytes, extraBytes;
    uint64_t payloadHash;  // of everything after the header: a damaged file is told, not drawn
};

// File names and payload checks both come from this hash; changing it makes the files already kept
// unusable.
uint64_t Hash(std::string_view text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

uint32_t RasteriserVersion() {
    const SDL_version* v = IMG_Linked_Version();
    return (uint32_t{v->major} << 16) | (uint32_t{v->minor} << 8) | v->patch;
}

// Serves both sides: Encode writes the result, Decode compares a file against it. payloadHash
// stays 0 here, since it is known only once the payload is coded.
Header HeaderOf(std::string_view key, uint32_t format, int w, int h, size_t extra) {
    Header hd{};
    std::memcpy(hd.magic, kMagic, sizeof kMagic);
    hd.rasteriser = RasteriserVersion();
    hd.format = format;
    hd.w = static_cast<uint32_t>(w);
    hd.h = static_cast<uint32_t>(h);
    hd.keyHash = Hash(key);
    hd.keyBytes = key.size();
    hd.extraBytes = extra;
    return hd;
}

void Put(std::vector<uint8_t>& out, uint32_t v) {
    const size_t at = out.size();
    out.resize(at + 4);
    // Extra data of odd length leaves the words after it unaligned, so they are copied rather than
    // stored through a pointer.
    std::memcpy(out.data() + at, &v, 4);
}

}  // namespace

void ArtCache::SurfaceFree::operator()(SDL_Surface* s) const {
    SDL_FreeSurface(s);
}

ArtCache::ArtCache(std::string dir, int64_t maxBytes) : dir_(std::move(dir)), maxBytes_(maxBytes) {
    // No folder means no cache: no thread is started, and Find and Keep return at once.
    if (dir_.empty()) return;
    writer_ = std::thread([this] { Write(); });
}

ArtCache::~ArtCache() {
    if (!writer_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the writer can't miss it between testing its condition and going
        // to sleep. It still writes all queued jobs before it ends.
        stop_ = true;
    }
    wake_.notify_all();
    writer_.join();
}

std::string ArtCache::FileOf(std::string_view key, int w, int h) const {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.art", static_cast<unsigned long long>(Hash(key)), w, h);
    return dir_ + "/" + name;
}

std::string ArtCache::Digest(std::string_view text) {
    char hex[40];
    std::snprintf(hex, sizeof hex, "%016llx:%zu", static_cast<unsigned long long>(Hash(text)), text.size());
    return hex;
}

std::vector<uint8_t> ArtCache::Encode(std::string_view key, const SDL_Surface& s,
                                      const std::vector<uint8_t>& extra) {
    std::vector<uint8_t> out;
    if (s.format->BytesPerPixel != 4) return out;
    const Header hd = HeaderOf(key, s.format->format, s.w, s.h, extra.size());
    out.resize(sizeof hd);
    std::memcpy(out.data(), &hd, sizeof hd);
    out.insert(out.end(), extra.begin(), extra.end());
    // Runs of one pixel, or stretches of pixels as they are, each behind a word that says which and how
    // many; rows are coded as one stream.
    std::vector<uint32_t> px(static_cast<size_t>(s.w) * static_cast<size_t>(s.h));
    // Row by row, because a surface's pitch may be wider than its pixels.
    for (int y = 0; y < s.h; ++y)
        std::memcpy(
            px.data() + static_cast<size_t>(y) * static_cast<size_t>(s.w),
            static_cast<const uint8_t*>(s.pixels) + static_cast<size_t>(y) * static_cast<size_t>(s.pitch),
            static_cast<size_t>(s.w) * 4);
    size_t i = 0;
    while (i < px.size()) {
        size_t run = 1;
        while (i + run < px.size() && px[i + run] == px[i] && run < kRun - 1) ++run;
        // A run costs 8 bytes whatever its length, so three equal pixels (12 bytes) are the first
        // to gain by it.
        if (run >= 3) {
            Put(out, kRun | static_cast<uint32_t>(run));
            Put(out, px[i]);
            i += run;
            continue;
        }
        // Stops just before three equal pixels. A A B C C C becomes a stretch of 3 and a run of 3.
        // As no run of three starts at i, lit is at least 1, so the loop moves on and no zero
        // count is written.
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
    // The hash covers extra and pixels but not the header, so it can be filled in afterwards.
    Header done = hd;
    done.payloadHash = Hash({reinterpret_cast<const char*>(out.data()) + sizeof hd, out.size() - sizeof hd});
    std::memcpy(out.data(), &done, sizeof done);
    return out;
}

std::optional<ArtCache::Kept> ArtCache::Decode(std::string_view key, std::vector<uint8_t> bytes, int w,
                                               int h) {
    Header hd{};
    if (bytes.size() < sizeof hd || w <= 0 || h <= 0) return std::nullopt;
    std::memcpy(&hd, bytes.data(), sizeof hd);
    // The format and extra size are taken from the file, as the caller doesn't know them. w and h
    // are upper limits: Keep may file a smaller picture under the size asked for.
    const Header want = HeaderOf(key, hd.format, w, h, hd.extraBytes);
    // The size test above keeps the subtractions here from wrapping, and the extraBytes test keeps
    // the copy below inside the file. Hashing the whole payload comes last, after the cheap tests.
    if (std::memcmp(hd.magic, want.magic, sizeof kMagic) != 0 || hd.rasteriser != want.rasteriser ||
        hd.w == 0 || hd.h == 0 || hd.w > want.w || hd.h > want.h || hd.keyHash != want.keyHash ||
        hd.keyBytes != want.keyBytes || SDL_BYTESPERPIXEL(hd.format) != 4 ||
        hd.extraBytes > bytes.size() - sizeof hd ||
        hd.payloadHash !=
            Hash({reinterpret_cast<const char*>(bytes.data()) + sizeof hd, bytes.size() - sizeof hd}))
        return std::nullopt;
    Kept k;
    k.format = hd.format;
    k.w = static_cast<int>(hd.w);
    k.h = static_cast<int>(hd.h);
    k.extra.assign(bytes.begin() + sizeof hd,
                   bytes.begin() + static_cast<std::ptrdiff_t>(sizeof hd + hd.extraBytes));
    k.pixelsAt = sizeof hd + hd.extraBytes;
    k.bytes = std::move(bytes);
    return k;
}

// dst needs h rows of pitch bytes. On false it may already be partly filled, so the caller must
// discard it.
bool ArtCache::Kept::Pixels(void* dst, int pitch) const {
    const size_t rowPixels = static_cast<size_t>(w);
    const size_t total = rowPixels * static_cast<size_t>(h);
    size_t at = pixelsAt, n = 0;
    auto word = [&](uint32_t& v) {
        if (at + 4 > bytes.size()) return false;
        std::memcpy(&v, bytes.data() + at, 4);
        at += 4;
        return true;
    };
    // Pixel n of the stream is at row n / w, column n % w; a run or stretch may cross rows.
    auto rowAt = [&](size_t row) {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst) + row * static_cast<size_t>(pitch));
    };
    while (n < total) {
        uint32_t control = 0, value = 0;
        if (!word(control)) return false;
        size_t count = control & ~kRun;
        // A zero count would never advance, and one larger than what is left would write past the
        // picture.
        if (count == 0 || count > total - n) return false;
        const bool run = (control & kRun) != 0;
        if (run && !word(value)) return false;
        if (!run && at + count * 4 > bytes.size()) return false;
        while (count > 0) {
            const size_t row = n / rowPixels, col = n % rowPixels;
            // Cut at the row's end, since pitch may leave a gap there. With w = 4 and n = 3, a
            // count of 6 is written as 1, 4 and 1.
            const size_t here = std::min(count, rowPixels - col);
            uint32_t* out = rowAt(row) + col;
            if (run) {
                std::fill_n(out, here, value);
            } else {
                std::memcpy(out, bytes.data() + at, here * 4);
                at += here * 4;
            }
            n += here;
            count -= here;
        }
    }
    // Bytes left over mean the stream doesn't fit the picture, which counts as failure too.
    return at == bytes.size();
}

// Every failure is just a miss. Only the disk is looked at, so a picture still in the queue isn't
// found yet.
std::optional<ArtCache::Kept> ArtCache::Find(std::string_view key, int w, int h) const {
    if (dir_.empty()) return std::nullopt;
    std::string err;
    auto bytes = Files::ReadAll(FileOf(key, w, h), kMaxFileBytes, &err);
    if (!bytes) return std::nullopt;
    return Decode(key, std::move(*bytes), w, h);
}

// The caller owns the surface and frees it. It can be smaller than w by h, and the extra data is
// not handed on.
SDL_Surface* ArtCache::FindSurface(std::string_view key, int w, int h) const {
    const auto kept = Find(key, w, h);
    if (!kept) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kept->w, kept->h, 32, kept->format);
    if (s && !kept->Pixels(s->pixels, s->pitch)) {
        SDL_FreeSurface(s);
        s = nullptr;
    }
    return s;
}

void ArtCache::Keep(std::string_view key, const SDL_Surface& picture, std::vector<uint8_t> extra,
                    SDL_Point asked) {
    if (dir_.empty() || picture.format->BytesPerPixel != 4) return;
    // Coding and writing are the thread's: the frame that made the picture only copies it.
    std::unique_ptr<SDL_Surface, SurfaceFree> copy(SDL_DuplicateSurface(const_cast<SDL_Surface*>(&picture)));
    if (!copy) return;
    // Filed under the size asked for, because Find looks by that: a 100x60 picture asked for at
    // 100x100 goes into the 100x100 file. Without an asked size its own is used.
    const bool own = asked.x <= 0 || asked.y <= 0;
    Job job{FileOf(key, own ? picture.w : asked.x, own ? picture.h : asked.y), std::string(key),
            std::move(copy), std::move(extra)};
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void ArtCache::Flush() {
    std::unique_lock lock(mutex_);
    // An empty queue isn't enough: the writer takes a job out before writing it, and writing_
    // covers that time.
    idle_.wait(lock, [&] { return jobs_.empty() && !writing_; });
}

void ArtCache::Write() {
    // Pruned once, before the first job; files written later are not counted until the next start.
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
        // Done without the lock, so Keep never waits for coding or the disk.
        const std::vector<uint8_t> bytes = Encode(job.key, *job.picture, job.extra);
        job.picture.reset();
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

// Deletes the files written longest ago until the rest fit. With a limit of 10 and files of 4, 5
// and 3, oldest first, only the 4 goes.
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
        // A file that can't be deleted still counts, so the next oldest goes as well.
        if (Files::Delete(k.path)) total -= static_cast<int64_t>(k.bytes);
    }
}

}  // namespace engine
