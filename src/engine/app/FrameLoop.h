#pragma once

#include <functional>

namespace engine {

class Engine;
class Window;
struct Options;

// The most game time one frame may take: five physics steps. A slower machine plays slower rather than
// falling ever further behind.
double MaxFrameTime(float timeScale);

// What a window's frame took, from its events to the end of its present.
struct FrameTiming {
    double wallMs = 0;
    double cpuMs = 0;  // CPU time of all the process's threads over the same span
};
using PresentedHook = std::function<void(Engine&, const FrameTiming&)>;

// The window's frame loop until the window closes: events, one engine frame, the picture, vsync.
// F11 full screen, F12 a screenshot into the data folder, F3 the collider view. `presented`, if set, hears
// of every frame once it is on screen.
int RunWindow(Engine& engine, Window& window, const Options& opts, const PresentedHook& presented = {});

// Runs the loaded scene without a window for opts.screenshotAt game seconds and writes that frame as a
// PNG of opts.width x opts.height.
int RunScreenshot(Engine& engine, const Options& opts);

}  // namespace engine
