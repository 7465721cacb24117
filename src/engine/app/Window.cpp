/*
 * Opens the SDL window and its renderer, and wraps size queries, full screen and screenshots
 * around them. Open brings up SDL video first, then the window, then a renderer, falling back to
 * software drawing if no accelerated one can be made. Each step needs the one before it, and the
 * destructor undoes them in reverse. The other non-static methods rely on both handles being set,
 * which holds for a Window that Open returned.
 */
#include "engine/app/Window.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/render/Offscreen.h"

namespace engine {

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, std::string& err) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        err = std::string("no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    // With no display SDL falls back to drivers that show nothing: a window there would run unseen.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        // No Window exists yet to do this in its destructor, so the init above is balanced by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        err = "no display (SDL's \"" + driver + "\" video driver shows nothing)";
        return nullptr;
    }
    // From here on, an early return destroys w, whose destructor releases whatever was made so far
    // and quits the subsystems.
    std::unique_ptr<Window> w(new Window());
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        err = std::string("can't open a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!w->renderer_) {
        Log::Line("no accelerated renderer (", SDL_GetError(), "); drawing in software");
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->renderer_) {
        err = std::string("can't draw in the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0) {
        // A software renderer may claim vsync it cannot wait for; the loop paces itself then.
        w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) && (info.flags & SDL_RENDERER_ACCELERATED);
        Log::Line("renderer ", info.name, w->vsync_ ? " with vsync" : " without vsync");
    }
    return w;
}

// Either handle may be null when Open gave up halfway. The renderer goes first because it draws
// into the window.
Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::ShowStartError(const std::string& title, const std::string& playerText,
                            const std::string& details) {
    const std::string text = playerText.empty() ? details : playerText + "\n\n" + details;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
        Log::Line("can't show a message box (", SDL_GetError(), ")");
}

Vec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Scales each axis by drawable size over window size: in a window 1280 wide with 2560 px to draw
// on, x = 100 becomes 200. A window size of 0 leaves the coordinate as it is, which avoids a
// division by zero.
Vec2 Window::ToDrawable(float x, float y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const Vec2 d = DrawableSize();
    return {ww > 0 ? x * d.x / static_cast<float>(ww) : x, wh > 0 ? y * d.y / static_cast<float>(wh) : y};
}

void Window::ToggleFullscreen() {
    // Asks SDL for the present state rather than keeping a flag, so there is no second copy to
    // fall out of step.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Line("can't switch full screen: ", SDL_GetError());
}

bool Window::SaveScreenshot(const std::string& path, std::string& err) const {
    const Vec2 size = DrawableSize();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                    SDL_PIXELFORMAT_RGBA32);
    if (!s) return err = SDL_GetError(), false;
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    if (!ok) err = std::string("can't read the picture: ") + SDL_GetError();
    // The window's pixels are opaque whatever the read says about alpha.
    if (ok) {
        auto* p = static_cast<Uint8*>(s->pixels);
        // Rows are pitch bytes apart, which may be more than four times the width. RGBA32 names
        // the byte order in memory, so alpha is byte 3 of a pixel on any machine: with a pitch of
        // 40, pixel (2, 1) has it at 40 + 8 + 3 = 51.
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) p[y * s->pitch + x * 4 + 3] = 255;
        ok = SaveSurfacePng(s, path, err);
    }
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
