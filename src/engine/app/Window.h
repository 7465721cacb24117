#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// The game's window and its SDL renderer: accelerated with vsync where the system has it, in software
// otherwise.
class Window {
public:
    // Null with the reason in err (no display, no renderer at all).
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height, std::string& err);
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
    // The drawable size in px (larger than the window's size on high-density screens).
    Vec2 DrawableSize() const;
    // Window coordinates of mouse events to drawable px.
    Vec2 ToDrawable(float x, float y) const;
    void ToggleFullscreen();
    // Writes what has been drawn this frame, before it is presented.
    bool SaveScreenshot(const std::string& path, std::string& err) const;

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
};

}  // namespace engine
