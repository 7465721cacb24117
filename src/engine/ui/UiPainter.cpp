#include "engine/ui/UiPainter.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldPass.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiParts.h"

namespace engine {
namespace {

// A scroll view clips what it holds: its own node's children, or those of the viewport it names.
bool Clips(const UiParts::Parts& own, const UiParts::Parts* parent, const Node& n) {
    if (own.scroll && own.scroll->IsLive() && own.scroll->clip && !own.scroll->viewport) return true;
    const ScrollView* p = parent ? parent->scroll : nullptr;
    return p && p->IsLive() && p->clip && p->viewport == &n;
}

void PaintNode(Renderer& r, UiParts& parts, const CanvasFrame& cf, Node& n, const UiFrame& frame,
               const UiParts::Parts* parentParts) {
    const UiParts::Parts& own = parts.Of(n);
    for (Slider* s : own.sliders) s->UpdateVisuals();
    Color tint{1, 1, 1, 1};
    if (own.button) tint = own.button->CurrentTint();
    const Affine m = cf.toScreen * frame.toCanvas;
    for (Graphic* g : own.graphics)
        if (g->IsLive()) g->Paint(r, frame, m, tint);
    const bool clip = Clips(own, parentParts, n);
    if (clip) r.PushClip(MapBounds(m, frame.LocalRect()));
    // By index, each child held while drawn: nothing should change the tree while drawing, but a changed
    // list is harmless, a dangling node is not.
    for (size_t i = 0; i < n.Children().size(); ++i) {
        const std::shared_ptr<Node> ch = n.Children()[i];
        if (!ch->ActiveSelf() || ch->IsDestroyed()) continue;
        const UiParts::Parts& child = parts.Of(*ch);
        if (child.canvas && child.canvas->overrideSorting) continue;  // drawn in its own layer's turn
        PaintNode(r, parts, cf, *ch, ChildFrame(frame, *ch, child.rect), &own);
    }
    if (clip) r.PopClip();
}

}  // namespace

void PaintCanvas(Renderer& r, Canvas& canvas, Vec2 screen) {
    Node* root = canvas.node();
    if (!root || !canvas.IsLive()) return;
    Scene* scene = root->GetScene();
    if (!scene) return;
    UiParts& parts = scene->System<UiParts>();
    parts.Sync(*scene);
    // A nested layer sits where its parent canvas lays it out.
    if (const auto p = PlaceUi(*root, screen)) {
        const Node* parent = root->Parent();
        PaintNode(r, parts, p->canvasFrame, *root, p->frame, parent ? &parts.Of(*parent) : nullptr);
    }
}

namespace {
void PaintOnce(Renderer& r, Scene& scene, const PaintOptions& options) {
    r.BeginFrame(true);
    DrawWorld(r, scene, options.debugColliders);
    const Vec2 screen = r.OutputSize();
    for (Canvas* c : CanvasLayers(scene))
        if (!c->InWorldPass()) PaintCanvas(r, *c, screen);
    r.EndFrame();
}
}  // namespace

void PaintScene(Renderer& r, Scene& scene, const PaintOptions& options) {
    // A scene's first picture needs all of its art rasterised: noted in one pass, made on every core at
    // once, then painted whole. Later frames lack nothing and are painted once.
    r.CollectArt(true);
    PaintOnce(r, scene, options);
    r.CollectArt(false);
    if (r.RasteriseCollectedArt()) PaintOnce(r, scene, options);
}

}  // namespace engine
