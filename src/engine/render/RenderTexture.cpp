/*
 * Stores RGBA pixels as bytes and converts them from and to float colours. Clear marks the picture
 * dirty itself but SetPixel doesn't, so a run of single writes needs a MarkDirty after it.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
uint8_t Byte(float v) {
    // 0.5 becomes 127.5 and rounds to 128, which reads back as about 0.502.
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}
}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
    // Clamped before the buffer is sized, so it holds at least one pixel and at most 4096 * 4096 *
    // 4 bytes, 64 MiB.
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    return std::shared_ptr<RenderTexture>(new RenderTexture(width, height));
}

void RenderTexture::Clear(Color c) {
    const uint8_t px[4] = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4)
        std::copy(px, px + 4, pixels_.begin() + static_cast<long>(i));
    MarkDirty();
}

void RenderTexture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p =
        pixels_.data() + (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    p[0] = Byte(c.r);
    p[1] = Byte(c.g);
    p[2] = Byte(c.b);
    p[3] = Byte(c.a);
}

Color RenderTexture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const uint8_t* p =
        pixels_.data() + (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace engine
