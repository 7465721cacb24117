#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

// The size of the picture the engine draws, in pixels: the window's drawable area, or the --size value
// when there is no window. Layout, cameras and pointer conversions all read it from here.
class Screen : public EngineService {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    Screen(int width = kDefaultWidth, int height = kDefaultHeight) { Resize(width, height); }

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    void Resize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }

    // The engine's screen size, or the default 540x960 when the app set none (tests, tools).
    static Vec2 SizeOf(const Engine* engine) {
        if (const Screen* s = engine ? engine->Service<Screen>() : nullptr) return s->Size();
        return {static_cast<float>(kDefaultWidth), static_cast<float>(kDefaultHeight)};
    }

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
};

}  // namespace engine
