#include "game/hero/CameraFix.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {

engine::Rect CameraFix::ViewportFor(engine::Vec2 screen, float& match) {
    match = -1;
    if (screen.x <= 0 || screen.y <= 0) return {0, 0, 1, 1};
    const float r = (screen.x / screen.y) / 0.5625f;
    if (r < 1) {
        match = 0;
        return {0, (1 - r) / 2, 1, r};
    }
    if (1 / r < 1) {
        match = 1;
        return {(1 - 1 / r) / 2, 0, 1 / r, 1};
    }
    return {0, 0, 1, 1};
}

void CameraFix::Awake() {
    Fix();
}

// A window can be resized; the bars follow it.
void CameraFix::LateUpdate() {
    auto* cam = node()->GetComponent<engine::Camera>();
    if (cam && cam->ScreenSize() != fixedFor_) Fix();
}

void CameraFix::Fix() {
    auto* cam = node()->GetComponent<engine::Camera>();
    if (!cam) return;
    fixedFor_ = cam->ScreenSize();
    float match = -1;
    const engine::Rect vp = ViewportFor(fixedFor_, match);
    // At exactly 9:16 the scene's own viewport stays, unless a resize left bars from before.
    if (match < 0 && cam->viewport == engine::Rect{0, 0, 1, 1}) return;
    cam->viewport = vp;
    if (match < 0) return;
    if (engine::Node* c = scene()->Find("Canvas"))
        if (auto* canvas = c->GetComponent<engine::Canvas>()) canvas->matchWidthOrHeight = match;
}

}  // namespace game
