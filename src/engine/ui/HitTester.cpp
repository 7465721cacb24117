/*
 * Finds the UI node under a point by walking what is drawn from the top down: layers last to
 * first, and within each the children last to first before their parent. The first node that holds
 * the point and catches the pointer ends the search.
 */
#include "engine/ui/HitTester.h"

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {

bool Catches(const Node& n) {
    for (const auto& c : n.Components()) {
        if (!c->IsLive()) continue;
        if (auto* g = dynamic_cast<const Graphic*>(c.get())) {
            // A graphic with raycastTarget off doesn't settle the matter; a button or slider on
            // the same node can still catch.
            if (g->raycastTarget) return true;
        } else if (dynamic_cast<const Button*>(c.get()) || dynamic_cast<const Slider*>(c.get()) ||
                   dynamic_cast<const ScrollView*>(c.get())) {
            return true;
        }
    }
    return false;
}

Node* HitNode(Node& n, const CanvasFrame& cf, const UiFrame& frame, Vec2 px) {
    if (!n.ActiveSelf() || n.IsDestroyed()) return nullptr;
    // The point is brought back into the node's own units, so a turned or scaled node is still
    // tested against a plain rect.
    const Vec2 local = (cf.toScreen * frame.toCanvas).Inverse().Apply(px);
    const bool inside = frame.LocalRect().Contains(local);
    // Children may stick out of their parent's rect, so a miss here rules them out only when the
    // node clips them.
    if (inside || !ClipsChildren(n)) {
        const auto& kids = n.Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            if (DrawnApart(**it)) continue;  // hit in its own layer's turn
            if (Node* hit = HitNode(**it, cf, ChildFrame(frame, **it), px)) return hit;
        }
    }
    // Asked after the children, as they are drawn over their parent.
    return inside && Catches(n) ? &n : nullptr;
}

}  // namespace

Node* HitTest(Scene& scene, Vec2 px, Vec2 screen) {
    const std::vector<Canvas*> layers = CanvasLayers(scene);
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        Node& root = *(*it)->node();
        if (const auto p = PlaceUi(root, screen))
            if (Node* hit = HitNode(root, p->canvasFrame, p->frame, px)) return hit;
    }
    return nullptr;
}

}  // namespace engine
