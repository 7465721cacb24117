#include "engine/render/WorldPass.h"

#include <algorithm>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldExtras.h"

namespace engine {
namespace {

struct Item {
    int order;
    float z;
    WorldDrawable* drawable;
};

void Collect(const Node& n, std::vector<Item>& out) {
    if (!n.ActiveSelf() || n.IsDestroyed()) return;
    for (const auto& c : n.Components()) {
        if (!c->IsLive()) continue;
        auto* d = dynamic_cast<WorldDrawable*>(c.get());
        if (d && d->InWorldPass()) out.push_back({d->SortingOrder(), n.Position().z, d});
    }
    for (const auto& ch : n.Children()) Collect(*ch, out);
}

}  // namespace

RenderContext MakeRenderContext(Renderer& r, const Camera& cam) {
    const Vec2 screen = r.OutputSize();
    return RenderContext{r, screen, cam.PixelRect(screen), cam.WorldToScreenMatrix(screen),
                         cam.PixelsPerUnit(screen)};
}

bool DrawWorld(Renderer& r, Scene& scene, bool debugColliders) {
    Camera* cam = Camera::Main(scene);
    if (!cam) return false;
    const RenderContext ctx = MakeRenderContext(r, *cam);
    r.PushClip(ctx.viewport);
    r.FillRect(ctx.viewport, cam->backgroundColor);

    std::vector<Item> items;
    for (const auto& top : scene.Root()->Children()) Collect(*top, items);
    // Tree order breaks ties, so later nodes of the scene file draw on top.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.z > b.z;
    });
    for (const Item& it : items) it.drawable->DrawWorld(ctx);

    DrawWorldExtras(ctx, scene, debugColliders);
    r.PopClip();
    return true;
}

}  // namespace engine
