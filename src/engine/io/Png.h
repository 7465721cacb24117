#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A picture in memory: rows from the top, 4 bytes per pixel (R, G, B, A).
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    RgbaImage() = default;
    // A picture of that size with every pixel 0.
    RgbaImage(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    bool operator==(const RgbaImage&) const = default;
};

class Png {
public:
    // No picture wider or taller than this is decoded or encoded; a header that claims more is refused
    // before anything is allocated.
    static constexpr int kMaxSide = 4096;
    // The most a PNG file of ours may take on disk: a picture of the largest size that barely compresses.
    static constexpr size_t kMaxFileBytes = size_t{80} << 20;

    // Any PNG of at most `maxSide` pixels a side, converted to RGBA8. Nothing for bad, truncated or oversized
    // data, refused by its header before anything is decoded; the reason goes to `error` if given, else to
    // the log.
    static std::optional<RgbaImage> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr,
                                           int maxSide = kMaxSide);
    // The PNG bytes of `img`; empty (and a log line) if its size or pixel count is wrong.
    static std::vector<uint8_t> Encode(const RgbaImage& img);

    // Reads and decodes a file of at most `maxBytes`; nothing, with a log line, if it is missing, larger or
    // not a usable PNG of at most `maxSide` a side.
    static std::optional<RgbaImage> Load(const std::string& path, size_t maxBytes = kMaxFileBytes,
                                         int maxSide = kMaxSide);
    // Encodes and writes a file atomically, replacing any file there. False with a log line on failure.
    static bool Save(const std::string& path, const RgbaImage& img);
};

}  // namespace engine
