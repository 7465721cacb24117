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
    const Node* node;
};

void Collect(const Node& n, std::vector<Item>& out) {
    if (!n.ActiveSelf() || n.IsDestroyed()) return;
    for (const auto& c : n.Components()) {
        if (!c->IsLive()) continue;
        if (auto* d = dynamic_cast<WorldDrawable*>(c.get())) out.push_back({0, 0, d, &n});
    }
    for (const auto& ch : n.Children()) Collect(*ch, out);
}

// The scene's live world drawables in tree order, walked again only when the tree has changed: the walk
// and its casts cost more than a frame's drawing.
class DrawList : public SceneSystem {
public:
    explicit DrawList(Scene&) {}
    const std::vector<Item>& Of(const Scene& scene) {
        if (!built_ || version_ != scene.TreeVersion()) {
            items_.clear();
            for (const auto& top : scene.Root()->Children()) Collect(*top, items_);
            version_ = scene.TreeVersion();
            built_ = true;
        }
        return items_;
    }

private:
    std::vector<Item> items_;
    uint64_t version_ = 0;
    bool built_ = false;
};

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

    // Sorting order, Z and whether a drawable is in the world pass change without the tree changing.
    std::vector<Item> items;
    for (const Item& it : scene.System<DrawList>().Of(scene))
        if (it.drawable->InWorldPass())
            items.push_back({it.drawable->SortingOrder(), it.node->Position().z, it.drawable, it.node});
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
