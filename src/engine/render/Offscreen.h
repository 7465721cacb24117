#pragma once

#include <SDL_pixels.h>

#include <cstdint>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

// A software renderer drawing into a picture in memory: screenshots without a window, and tests. Needs no
// video driver. RGBA by default; a window's own format (SDL_PIXELFORMAT_RGB888 on most desktops) to
// measure what drawing into a window costs.
class Offscreen {
public:
    Offscreen(int width, int height, uint32_t format = SDL_PIXELFORMAT_RGBA32);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    explicit operator bool() const { return sdl_ != nullptr; }
    const std::string& Error() const { return error_; }
    SDL_Renderer* Sdl() const { return sdl_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    uint32_t Format() const { return format_; }

    // Reads what has been drawn so far; outside the picture: transparent black.
    Rgba8 Pixel(int x, int y);
    bool SavePng(const std::string& path, std::string& err);

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    int width_, height_;
    uint32_t format_;
    std::string error_;
};

// Writes a surface as a PNG file, replacing it whole (Files::WriteAll), readable as any new file is.
bool SaveSurfacePng(SDL_Surface* surface, const std::string& path, std::string& err);

}  // namespace engine
