#include "engine/ui/UiPainter.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldPass.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {

void PaintNode(Renderer& r, const CanvasFrame& cf, Node& n, const UiFrame& frame) {
    for (Slider* s : n.GetComponents<Slider>()) s->UpdateVisuals();
    Color tint{1, 1, 1, 1};
    if (const Button* b = n.GetComponent<Button>()) tint = b->CurrentTint();
    const Affine m = cf.toScreen * frame.toCanvas;
    for (const auto& c : n.Components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && g->IsLive()) g->Paint(r, frame, m, tint);
    }
    const bool clip = ClipsChildren(n);
    if (clip) r.PushClip(MapBounds(m, frame.LocalRect()));
    // A copy: nothing should change the tree while drawing, but a stale list is harmless, a dangling one is
    // not.
    const auto kids = n.Children();
    for (const auto& ch : kids) {
        if (!ch->ActiveSelf() || ch->IsDestroyed() || DrawnApart(*ch)) continue;
        PaintNode(r, cf, *ch, ChildFrame(frame, *ch));
    }
    if (clip) r.PopClip();
}

}  // namespace

void PaintCanvas(Renderer& r, Canvas& canvas, Vec2 screen) {
    Node* root = canvas.node();
    if (!root || !canvas.IsLive()) return;
    // A nested layer sits where its parent canvas lays it out.
    if (const auto p = PlaceUi(*root, screen)) PaintNode(r, p->canvasFrame, *root, p->frame);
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
