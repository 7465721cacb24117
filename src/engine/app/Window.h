#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// The game's window and its SDL renderer: the one SDL picks (accelerated, with vsync where the system has
// it), except that OpenGL on Mesa's software rasteriser gives way to SDL's software renderer drawing
// straight into the window (see RendererChoice).
class Window {
public:
    // Null with the reason in err (no display, no renderer at all). `cacheDir` keeps what was found out
    // about the machine's OpenGL; empty: nothing is kept.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height,
                                        const std::string& cacheDir, std::string& err);
    // A box telling the player why the game did not start, for a start from the desktop, where no one
    // reads the terminal. Nothing without a display.
    static void ShowStartError(const std::string& title, const std::string& playerText,
                               const std::string& details);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Sdl() const { return window_; }
    SDL_Renderer* SdlRenderer() const { return renderer_; }
    bool VSync() const { return vsync_; }
    // The SDL renderer's name: "software", "opengl", ...
    const std::string& RendererName() const { return rendererName_; }
    // The drawable size in px (larger than the window's size on high-density screens).
    Vec2 DrawableSize() const;
    // Window coordinates of mouse events to drawable px.
    Vec2 ToDrawable(float x, float y) const;
    void ToggleFullscreen();
    // Writes what has been drawn this frame, before it is presented.
    bool SaveScreenshot(const std::string& path, std::string& err) const;

private:
    Window() = default;
    // The window with SDL's pick of renderer, or with its software one; null with the reason in err.
    static std::unique_ptr<Window> Make(const std::string& title, int width, int height, bool software,
                                        std::string& err);
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    std::string rendererName_;
};

}  // namespace engine
