#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "support/GameFixture.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPainter.h"

namespace engine {
inline std::ostream& operator<<(std::ostream& os, const Rgba8& c) {
    return os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace engine

namespace game_test {

// The real game in the test process, painted as the window shows it, on the fixture's 540x960 screen.
class PaintedTest : public GameTest {
protected:
    void TearDown() override {
        renderer_.reset();
        shot_.reset();
        GameTest::TearDown();
    }
    engine::Offscreen& Paint() {
        if (!shot_) {
            shot_ = std::make_unique<engine::Offscreen>(540, 960);
            renderer_ = std::make_unique<engine::Renderer>(shot_->Sdl());
        }
        engine::PaintScene(*renderer_, S());
        return *shot_;
    }
    engine::Rgba8 At(engine::Vec2 px) { return shot_->Pixel(static_cast<int>(px.x), static_cast<int>(px.y)); }
    // Where a UI node's middle is on the screen.
    engine::Vec2 Middle(const std::string& path) {
        engine::Node* n = Find(path);
        EXPECT_NE(n, nullptr) << path;
        const std::optional<engine::Vec2> c = n ? engine::UiScreenCenter(*n, {540, 960}) : std::nullopt;
        EXPECT_TRUE(c.has_value()) << path << " is not on the screen";
        return c.value_or(engine::Vec2{});
    }

    std::unique_ptr<engine::Offscreen> shot_;
    std::unique_ptr<engine::Renderer> renderer_;
};

// Equal but for rounding and smoothing.
inline bool Near(engine::Rgba8 a, engine::Rgba8 b, int tol = 12) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tol && d(a.g, b.g) <= tol && d(a.b, b.b) <= tol;
}

}  // namespace game_test
