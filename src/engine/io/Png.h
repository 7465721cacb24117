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

    // Any PNG, converted to RGBA8. Nothing for bad, truncated or oversized data; the reason goes to
    // `error` if given, else to the log.
    static std::optional<RgbaImage> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr);
    // The PNG bytes of `img`; empty (and a log line) if its size or pixel count is wrong.
    static std::vector<uint8_t> Encode(const RgbaImage& img);

    // Reads and decodes a file; nothing, with a log line, if it is missing or not a usable PNG.
    static std::optional<RgbaImage> Load(const std::string& path);
    // Encodes and writes a file atomically, replacing any file there. False with a log line on failure.
    static bool Save(const std::string& path, const RgbaImage& img);
};

}  // namespace engine
