/*
 * Drives the engine frame by frame, either in a window or for a single screenshot. The window loop
 * handles pending events, fits the screen to the window, steps the game, paints, presents and then
 * measures how long it all took; that time becomes the next frame's step. State that must last
 * between events, such as the finger being followed, sits in LoopState. The screenshot path steps
 * at a fixed 1/60 s instead and paints only once, off screen.
 */
#include "engine/app/FrameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "engine/app/Input.h"
#include "engine/app/Options.h"
#include "engine/app/Window.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/Files.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

constexpr int kMaxStepsPerFrame = 5;

// Left and right Shift or Ctrl become one key. Keys the game doesn't use give nullopt and are
// dropped by the caller.
std::optional<Key> KeyOf(SDL_Scancode sc) {
    switch (sc) {
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT:
            return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL:
            return Key::Ctrl;
        case SDL_SCANCODE_RETURN:
            return Key::Return;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        default:
            return std::nullopt;
    }
}

std::string ScreenshotPath(const Engine& engine, const std::string& program) {
    const std::string dir = engine.Config().dataDir.empty()
                                ? std::string(".")
                                : engine.Config().dataDir + "/" + std::string(Files::kScreenshotFolder);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The stamp is 15 characters long and resolves to a second, so further pictures within that
    // second get -2, -3 and so on. If the existence check itself fails it returns false, which
    // also ends the search.
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::string path = dir + "/" + program + "-" + stamp + ".png";
    for (int n = 2; std::filesystem::exists(path, ec); ++n)
        path = dir + "/" + program + "-" + stamp + "-" + std::to_string(n) + ".png";
    return path;
}

// `finger` means something only while `fingerDown` is true. `screenshot` is a request that the
// loop clears once it has painted a frame.
struct LoopState {
    bool running = true;
    bool debugColliders = false;
    bool screenshot = false;
    SDL_FingerID finger = -1;
    bool fingerDown = false;
};

void HandleEvent(const SDL_Event& ev, Engine& engine, Window& window, Input* input, LoopState& st) {
    switch (ev.type) {
        case SDL_QUIT:
            st.running = false;
            break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.BroadcastFocus(true);
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Key releases go to another window once the focus is gone, so a held Space would
                // stay down. Keys are let go before the game hears of the lost focus.
                if (input) input->ReleaseKeys();
                engine.BroadcastFocus(false);
            }
            break;
        case SDL_KEYDOWN:
            // Holding a key sends repeats; without this a held F11 would keep switching fullscreen
            // back and forth.
            if (ev.key.repeat) break;
            if (ev.key.keysym.scancode == SDL_SCANCODE_F11) {
                window.ToggleFullscreen();
            } else if (ev.key.keysym.scancode == SDL_SCANCODE_F12) {
                st.screenshot = true;
            } else if (ev.key.keysym.scancode == SDL_SCANCODE_F3) {
                st.debugColliders = !st.debugColliders;
                Log::Line("collider view ", st.debugColliders ? "on" : "off");
            } else if (auto k = KeyOf(ev.key.keysym.scancode); k && input) {
                input->PushKey(*k, true);
            }
            break;
        case SDL_KEYUP:
            if (auto k = KeyOf(ev.key.keysym.scancode); k && input) input->PushKey(*k, false);
            break;
        // Touches come as fingers; SDL's mouse events made from them are left out.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (!input || ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
            // Mouse positions come in window units, while input works in drawable pixels, so they
            // are converted first.
            input->PushPointer(
                ev.type == SDL_MOUSEBUTTONDOWN ? Input::PointerKind::Down : Input::PointerKind::Up,
                window.ToDrawable(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (!input || ev.motion.which == SDL_TOUCH_MOUSEID) break;
            input->PushPointer(Input::PointerKind::Move, window.ToDrawable(static_cast<float>(ev.motion.x),
                                                                           static_cast<float>(ev.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!input) break;
            // Only the first finger down drives the pointer.
            if (ev.type == SDL_FINGERDOWN && !st.fingerDown) {
                st.fingerDown = true;
                st.finger = ev.tfinger.fingerId;
            } else if (!st.fingerDown || ev.tfinger.fingerId != st.finger) {
                // Other fingers are ignored until the followed one lifts, so a second touch can't
                // make the pointer jump.
                break;
            }
            const Vec2 size = window.DrawableSize();
            // SDL gives touch positions as fractions of the window: x 0.5 on a drawable 800 pixels
            // wide is 400.
            const Vec2 px{ev.tfinger.x * size.x, ev.tfinger.y * size.y};
            const auto kind = ev.type == SDL_FINGERDOWN ? Input::PointerKind::Down
                              : ev.type == SDL_FINGERUP ? Input::PointerKind::Up
                                                        : Input::PointerKind::Move;
            // Frees the pointer, so the next finger to come down can take it over.
            if (kind == Input::PointerKind::Up) st.fingerDown = false;
            input->PushPointer(kind, px);
            break;
        }
        default:
            break;
    }
}

}  // namespace

// The longest unscaled step a frame may take, so that after scaling it is at most five physics
// steps. At scale 2 it is 0.05 s, which the clock doubles to 0.1 s; at 1 or below it stays 0.1 s,
// which also avoids dividing by a stopped clock's zero.
double MaxFrameTime(float timeScale) {
    const double steps = kMaxStepsPerFrame * 0.02;
    return timeScale > 1 ? steps / timeScale : steps;
}

namespace {
// CPU time of the whole process, all threads together, so it can exceed the wall time of the same
// frame.
double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}
}  // namespace

int RunWindow(Engine& engine, Window& window, const Options& opts, const PresentedHook& presented) {
    RendererOptions ro{opts.fontFile};
    if (!opts.cacheDir.empty()) ro.artCacheDir = opts.cacheDir + "/art";
    Renderer renderer(window.SdlRenderer(), std::move(ro));
    Input* input = Input::Of(&engine);
    Screen* screen = engine.Service<Screen>();
    LoopState st;

    // Stays at 60 when SDL can't tell the mode or reports a rate of 0, which would otherwise be
    // divided by below.
    int refresh = 60;
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.Sdl()), &mode) == 0 &&
        mode.refresh_rate > 0)
        refresh = mode.refresh_rate;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    // Nothing has been measured before the first frame, so it gets one display period.
    double dt = 1.0 / refresh;

    while (st.running) {
        const Uint64 began = SDL_GetPerformanceCounter();
        // The CPU clock is read only when someone wants the figures.
        const double cpuBegan = presented ? CpuMs() : 0;
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) HandleEvent(ev, engine, window, input, st);
        if (!st.running) break;
        const Vec2 size = window.DrawableSize();
        // Done before the game's frame, so layout and pointer positions go by the window's present
        // size.
        if (screen) screen->Resize(static_cast<int>(size.x), static_cast<int>(size.y));

        // After a stall the game falls behind instead of catching up: at scale 1, a frame that
        // took 0.5 s moves it on by only 0.1 s.
        engine.Frame(std::min(dt, MaxFrameTime(engine.GetClock().TimeScale())));

        if (Scene* scene = engine.ActiveScene())
            PaintScene(renderer, *scene, PaintOptions{st.debugColliders});
        else
            renderer.BeginFrame();
        // Must come between painting and presenting, as SDL doesn't promise that the back buffer
        // keeps its contents after a present.
        if (st.screenshot) {
            st.screenshot = false;
            const std::string path = ScreenshotPath(engine, opts.program);
            std::string err;
            if (window.SaveScreenshot(path, err))
                Log::Line("screenshot saved: ", path);
            else
                Log::Line("screenshot failed: ", err);
        }
        SDL_RenderPresent(window.SdlRenderer());

        // Taken before any sleep, so the hook gets the frame's work and the present but not the
        // waiting below.
        Uint64 now = SDL_GetPerformanceCounter();
        if (presented)
            presented(engine, FrameTiming{static_cast<double>(now - began) / freq * 1e3, CpuMs() - cpuBegan});
        if (!window.VSync()) {
            // No vsync to wait for: hold the display's rate by sleeping off the rest of the frame.
            const double spent = static_cast<double>(now - last) / freq;
            // At 60 Hz with 10 ms spent, 6.67 ms are left and SDL_Delay gets 6, since it takes
            // whole milliseconds. Waits of 1 ms or less are skipped.
            const double wait = 1.0 / refresh - spent;
            if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
            // Read again so that the sleep counts towards the next step; without it the game would
            // run slow.
            now = SDL_GetPerformanceCounter();
        }
        dt = static_cast<double>(now - last) / freq;
        last = now;
    }
    return 0;
}

// Plays the loaded scene up to screenshotAt and saves one picture. For 3 s the unscaled cap is 70
// s; for 0 no frame is run and the scene is painted as loaded.
int RunScreenshot(Engine& engine, const Options& opts) {
    Clock& clock = engine.GetClock();
    // A level may stop the clock; unscaled time keeps the run finite.
    const double cap = opts.screenshotAt * 20 + 10;
    while (clock.Time() + 1e-9 < opts.screenshotAt && clock.UnscaledTime() < cap) engine.Frame(1.0 / 60.0);
    // Fetched after the stepping, because the game may have changed scenes on the way; the log
    // line names the one painted.
    Scene* scene = engine.ActiveScene();
    if (!scene) {
        std::cerr << opts.program << ": screenshot: no scene is running\n";
        return 1;
    }
    Offscreen target(opts.width, opts.height);
    if (!target) {
        std::cerr << opts.program << ": screenshot: " << target.Error() << "\n";
        return 1;
    }
    {
        // Draws through the SDL renderer that `target` owns, so it has to be gone before `target`
        // is; the block sees to that.
        Renderer renderer(target.Sdl(), RendererOptions{opts.fontFile});
        PaintScene(renderer, *scene);
        std::string err;
        if (!target.SavePng(opts.screenshotFile, err)) {
            std::cerr << opts.program << ": screenshot: " << err << "\n";
            return 1;
        }
    }
    Log::Line("screenshot: ", opts.screenshotFile, " (", opts.width, "x", opts.height, ", ", scene->Name(),
              " at ", clock.Time(), " s)");
    return 0;
}

}  // namespace engine
