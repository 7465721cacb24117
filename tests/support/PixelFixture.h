#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/render/Offscreen.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiPainter.h"
#include "support/EngineFixture.h"

namespace engine {
inline void PrintTo(const Rgba8& c, std::ostream* os) {
    *os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace engine

namespace testing_support {

// Equal but for rounding and smoothing.
inline bool Near(engine::Rgba8 a, engine::Rgba8 b) {
    constexpr int tol = 12;
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tol && d(a.g, b.g) <= tol && d(a.b, b.b) <= tol;
}

constexpr engine::Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kMagenta{255, 0, 255, 255}, kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kGrey{128, 128, 128, 255};

// RGBA rows of gradients, a checker, a clear border and a see-through band: whatever scaling, sampling or
// blending can get wrong shows in it.
inline std::vector<uint8_t> TestPattern(int w, int h) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(x * 255 / w);
            p[1] = static_cast<uint8_t>(y * 255 / h);
            p[2] = static_cast<uint8_t>((x / 4 + y / 4) % 2 ? 200 : 40);
            const bool border = x < 6 || y < 6 || x >= w - 6 || y >= h - 6;
            p[3] = border ? 0 : (y > h / 2 && y < h / 2 + 8 ? 100 : 255);
        }
    return px;
}

// Paints the active scene with the software renderer on a picture of the engine's screen size.
class PixelTest : public EngineTest {
protected:
    void TearDown() override {
        renderer_.reset();
        shot_.reset();
        EngineTest::TearDown();
    }
    // The engine's screen (layout, cameras) and the picture get this size.
    void SetScreen(int w, int h) {
        if (auto* s = eng->Service<engine::Screen>())
            s->Resize(w, h);
        else
            eng->AddService(std::make_unique<engine::Screen>(w, h));
    }
    engine::Offscreen& Paint(engine::RendererOptions opts = {}) {
        const engine::Vec2 size = engine::Screen::SizeOf(eng.get());
        const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
        if (!shot_ || shot_->Width() != w || shot_->Height() != h) {
            renderer_.reset();
            shot_ = std::make_unique<engine::Offscreen>(w, h);
        }
        if (!renderer_) renderer_ = std::make_unique<engine::Renderer>(shot_->Sdl(), opts);
        engine::PaintScene(*renderer_, scene());
        return *shot_;
    }
    engine::Rgba8 At(int x, int y) { return shot_->Pixel(x, y); }
    // What the picture must show where, and why: one row of a table of points.
    struct PixelCase {
        int x, y;
        engine::Rgba8 want;
        const char* why;
    };
    void ExpectPixels(std::initializer_list<PixelCase> cases) {
        for (const auto& c : cases)
            EXPECT_PRED2(Near, At(c.x, c.y), c.want) << c.why << " at " << c.x << "," << c.y;
    }
    // Pixels in [x0, x1) x [y0, y1) darker than mid grey.
    int DarkIn(int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto p = At(x, y);
                n += p.r + p.g + p.b < 3 * 100;
            }
        return n;
    }

    std::unique_ptr<engine::Offscreen> shot_;
    std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace testing_support
