/*
 * Works out where a canvas lies on the screen, how large its units are, and in what order the
 * canvases of a scene are drawn. Frame builds on AreaPx and ScaleFor, and its result carries the
 * area, the scale, the size in canvas units and the transform to pixels. CanvasLayers sorts the
 * canvases that IsLayer accepts, and hit testing walks the same list backwards.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPainter.h"

namespace engine {

float Canvas::ScaleFor(Vec2 area) const {
    // An empty area or reference has no usable ratio, and its logarithm or division would break
    // the result, so the scale falls back to 1.
    if (area.x <= 0 || area.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float lw = std::log2(area.x / referenceResolution.x);
    const float lh = std::log2(area.y / referenceResolution.y);
    // With a 1440x1280 area, a 720x1280 reference and a match of 0.5, the ratios 2 and 1 have logs
    // 1 and 0; the middle, 0.5, gives a scale of about 1.41.
    return std::exp2(Lerp(lw, lh, Clamp01(matchWidthOrHeight)));
}

Rect Canvas::AreaPx(Vec2 screen) const {
    if (renderMode == CanvasMode::Camera && scene())
        if (const Camera* cam = Camera::Main(*scene())) return cam->PixelRect(screen);
    return {0, 0, screen.x, screen.y};
}

CanvasFrame Canvas::Frame(Vec2 screen) const {
    CanvasFrame f;
    f.area = AreaPx(screen);
    f.scale = ScaleFor({f.area.w, f.area.h});
    f.size = {f.area.w / f.scale, f.area.h / f.scale};
    // Canvas units have their origin at the centre with y up, screen px count down from the top,
    // hence the negative scale: in a 720x1280 area at scale 1, (0, 100) lands on (360, 540).
    f.toScreen = {f.scale, 0, 0, -f.scale, f.area.x + f.area.w * 0.5f, f.area.y + f.area.h * 0.5f};
    return f;
}

CanvasFrame Canvas::Frame() const {
    return Frame(ScreenSize());
}

Vec2 Canvas::ScreenSize() const {
    const Scene* s = scene();
    return Screen::SizeOf(s ? s->GetEngine() : nullptr);
}

bool Canvas::IsRoot() const {
    return node() && RootCanvasOf(*node()) == this;
}

bool Canvas::IsLayer() const {
    return node() && (overrideSorting || IsRoot());
}

bool Canvas::InWorldPass() const {
    // Without a main camera a camera-mode canvas counts as an overlay, matching AreaPx, which then
    // gives it the whole screen.
    return renderMode == CanvasMode::Camera && IsLayer() && scene() && Camera::Main(*scene());
}

void Canvas::DrawWorld(const RenderContext& ctx) {
    PaintCanvas(ctx.renderer, *this, ctx.screen);
}

std::vector<Canvas*> CanvasLayers(const Scene& scene) {
    std::vector<Canvas*> world, overlays;
    for (Canvas* c : scene.LiveComponents<Canvas>()) {
        if (!c->IsLayer()) continue;
        (c->InWorldPass() ? world : overlays).push_back(c);
    }
    std::stable_sort(world.begin(), world.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // At equal sortingOrder the larger z is drawn first, so nearer canvases cover it.
        return a->node()->Position().z > b->node()->Position().z;
    });
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    world.insert(world.end(), overlays.begin(), overlays.end());
    return world;
}

}  // namespace engine
