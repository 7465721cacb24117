#include "engine/render/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {

Offscreen::Offscreen(int width, int height, uint32_t format)
    : width_(width), height_(height), format_(format) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    if (!surface_) {
        error_ = std::string("can't make a ") + std::to_string(width) + "x" + std::to_string(height) +
                 " picture: " + SDL_GetError();
        return;
    }
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) error_ = std::string("can't start the software renderer: ") + SDL_GetError();
}

Offscreen::~Offscreen() {
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

Rgba8 Offscreen::Pixel(int x, int y) {
    if (!sdl_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    SDL_RenderFlush(sdl_);
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    Uint32 v = 0;
    std::memcpy(&v, p, sizeof v);
    Rgba8 c;
    SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool Offscreen::SavePng(const std::string& path, std::string& err) {
    if (!sdl_) return err = error_, false;
    SDL_RenderFlush(sdl_);
    return SaveSurfacePng(surface_, path, err);
}

bool SaveSurfacePng(SDL_Surface* surface, const std::string& path, std::string& err) {
    // Named as every other write's temporary file, so one left by a killed run is cleared at the next start.
    std::string tmp = path + ".tmp-XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        err = "can't write " + path + ": " + std::strerror(errno);
        return false;
    }
    // A picture to look at and share, not private data: the permissions a plain new file gets.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);
    if (IMG_SavePNG(surface, tmp.c_str()) != 0) {
        err = "can't write " + path + ": " + IMG_GetError();
        std::remove(tmp.c_str());
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        err = "can't write " + path + ": " + ec.message();
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
