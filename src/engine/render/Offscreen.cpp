/*
 * Draws with SDL's software renderer into a surface in memory and reads the result back, as single
 * pixels or as a PNG file. The constructor makes the surface, then the renderer on top of it; if
 * either fails, error_ holds the message and sdl_ stays null, which Pixel and SavePng check first.
 * Both then flush the renderer, because SDL may still hold queued draw commands that haven't
 * reached the surface.
 */
#include "engine/render/Offscreen.h"

#include <SDL.h>

#include <stb_image_write.h>

#include <cstring>
#include <span>
#include <vector>

#include "engine/io/Files.h"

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
    // The renderer draws into the surface, so it is destroyed first.
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

Rgba8 Offscreen::Pixel(int x, int y) {
    if (!sdl_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    SDL_RenderFlush(sdl_);
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    Uint32 v = 0;
    // Copied as four bytes, since the surface was made 32 bits deep; memcpy needs no alignment.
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
    // Whatever the surface's format, the encoder gets bytes in the order R, G, B, A.
    SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (!rgba) {
        err = "can't write " + path + ": " + (surface ? SDL_GetError() : "no picture");
        return false;
    }
    std::vector<uint8_t> png;
    // The encoder may deliver its output in several pieces, so each is appended.
    auto append = [](void* to, void* data, int size) {
        auto& out = *static_cast<std::vector<uint8_t>*>(to);
        const auto* p = static_cast<const uint8_t*>(data);
        out.insert(out.end(), p, p + size);
    };
    const bool encoded =
        stbi_write_png_to_func(append, &png, rgba->w, rgba->h, 4, rgba->pixels, rgba->pitch) != 0;
    SDL_FreeSurface(rgba);
    if (!encoded) {
        err = "can't write " + path + ": the picture can't be encoded";
        return false;
    }
    // Through the one write every file takes, so a killed run's unfinished file is cleared at the next start.
    return Files::WriteAll(path, std::span<const uint8_t>(png), &err, Files::Access::Shared);
}

}  // namespace engine
