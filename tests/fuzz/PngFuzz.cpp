// A player's head drawing as the game reads it from the data folder: any bytes are refused or decoded,
// and a decoded drawing is drawn.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "FuzzSupport.h"
#include "engine/io/Png.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    std::string why;
    auto img = engine::Png::Decode(std::span<const uint8_t>(data, size), &why);
    if (!img) {
        if (why.empty()) __builtin_trap();
        return 0;
    }
    if (img->width <= 0 || img->height <= 0 ||
        img->rgba.size() != static_cast<size_t>(img->width) * img->height * 4)
        __builtin_trap();
    // What the game writes back must read back the same.
    const auto again = engine::Png::Decode(engine::Png::Encode(*img));
    if (!again || !(*again == *img)) __builtin_trap();
    // Only 128 x 128 drawings become heads; those are drawn, as in a level.
    if (img->width != 128 || img->height != 128) return 0;
    static engine::Offscreen target(256, 256);
    static engine::Renderer renderer(target.Sdl());
    engine::Sprite head = engine::Sprite::FromPixels(img->width, img->height, std::move(img->rgba));
    renderer.BeginFrame();
    if (SDL_Texture* tex = renderer.SpriteTexture(head, {100, 100})) {
        const engine::Vec2 pos[4] = {{10, 10}, {110, 10}, {110, 110}, {10, 110}};
        const engine::Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        renderer.Quad(tex, pos, uv, {1, 1, 1, 1});
    }
    renderer.EndFrame();
    (void)target.Pixel(50, 50);
    return 0;
}
