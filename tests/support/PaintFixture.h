#pragma once

// The real game in the test process: the shipped scenes and types, a fresh data folder, a 540x960
// screen, a pointer the test drives, and an advertisement service the test answers for.
#include <gtest/gtest.h>

#include "support/GameFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Input.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Files.h"
#include "engine/io/Png.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "game/core/Ad.h"
#include "game/core/Game.h"
#include "game/core/Globe.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/paint/DrawControl.h"
#include "game/paint/Head.h"
#include "game/registry.h"
#include "game/screens/Chapter.h"
#include "support/EngineFixture.h"

namespace paint_test {

// Rewarded videos that are ready, and end (finished, skipped, failed) when the test says.
class FakeAds : public game::AdService {
public:
    void Initialize(const std::string&, bool) override {}
    void SetListener(game::AdListener* l) override { listener = l; }
    bool IsReady(const std::string&) override { return ready; }
    void Show(const std::string& placement) override { shown.push_back(placement); }
    void End(game::ShowResult r) {
        if (listener && !shown.empty()) listener->OnFinish(shown.back(), r);
    }

    game::AdListener* listener = nullptr;
    bool ready = true;
    std::vector<std::string> shown;
};

inline FakeAds* g_ads = nullptr;
inline std::unique_ptr<game::AdService> MakeFakeAds() {
    auto a = std::make_unique<FakeAds>();
    g_ads = a.get();
    return a;
}

// A picture of one colour.
inline engine::RgbaImage Filled(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    engine::RgbaImage img(w, h);
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        img.rgba[i] = r;
        img.rgba[i + 1] = g;
        img.rgba[i + 2] = b;
        img.rgba[i + 3] = a;
    }
    return img;
}

inline std::array<int, 4> PixelAt(const engine::RgbaImage& img, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4;
    return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2], img.rgba[i + 3]};
}

// The paint screen, the gallery and the hints, with rewarded videos the test answers for.
class GameTest : public game_test::GameTest {
protected:
    void BeforeEngine() override { game::Ad::SetServiceFactory(&MakeFakeAds); }
    void AfterEngine() override { game::Ad::Create(); }
    void TearDown() override {
        game_test::GameTest::TearDown();
        g_ads = nullptr;
    }

    // Screen px of a canvas pixel's centre (x right, y down from the canvas's top left).
    static engine::Vec2 CanvasToScreen(const engine::Node& canvas, engine::Vec2 px) {
        const engine::Rect r = canvas.GetComponent<engine::RectTransform>()->ScreenRect();
        return {r.x + (px.x + 0.5f) / 128.0f * r.w, r.y + (px.y + 0.5f) / 128.0f * r.h};
    }
    // A stroke through canvas pixels, one point a frame.
    void Stroke(const engine::Node& canvas, const std::vector<engine::Vec2>& points) {
        Press(CanvasToScreen(canvas, points.front()));
        for (size_t i = 1; i < points.size(); ++i) MoveTo(CanvasToScreen(canvas, points[i]));
        Release(CanvasToScreen(canvas, points.back()));
    }
    std::string DrawFile(int folder, const std::string& name) {
        return game::Tool::GetDrawPath(folder, name);
    }
    void SaveDrawing(int folder, const std::string& name, const engine::RgbaImage& img) {
        ASSERT_TRUE(engine::Files::CreateDirectories(game::Tool::GetDrawPath(folder, "")));
        ASSERT_TRUE(engine::Png::Save(DrawFile(folder, name), img));
    }
};

}  // namespace paint_test
