#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A picture the game paints on the CPU and the renderer shows (a paint canvas): RGBA, 8 bits a channel,
// rows top to bottom. Write the pixels, then MarkDirty; the renderer uploads it when it next draws it.
class RenderTexture {
public:
    static constexpr int kMaxSide = 4096;

    // Cleared to transparent. Sides are clamped to 1..4096.
    static std::shared_ptr<RenderTexture> Create(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::span<uint8_t> Pixels() { return pixels_; }
    std::span<const uint8_t> Pixels() const { return pixels_; }
    // Bumped by MarkDirty; the renderer re-uploads when it changes.
    uint64_t Version() const { return version_; }
    void MarkDirty() { ++version_; }

    void Clear(Color c);
    // Out-of-range coordinates are ignored (Set) or read as transparent (Get).
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    // A copy of the pixels as they are now (for PNG encoding).
    std::vector<uint8_t> ReadPixels() const { return pixels_; }

private:
    RenderTexture(int w, int h)
        : width_(w), height_(h), pixels_(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}

    int width_, height_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
};

}  // namespace engine
