/*
 * Computes where UI nodes lie by walking from the root canvas down, each frame built from its
 * parent's. PlaceUi finds the canvas, starts with RootFrame and applies ChildFrame for each node
 * on the way; the painter calls ChildFrame directly as it descends, so both arrive at the same
 * layout. Nothing is cached between calls.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace engine {

UiFrame RootFrame(const CanvasFrame& cf) {
    return UiFrame{Affine{}, cf.size, {0.5f, 0.5f}};
}

UiFrame ChildFrame(const UiFrame& parent, const Node& child) {
    return ChildFrame(parent, child, child.GetComponent<RectTransform>());
}

UiFrame ChildFrame(const UiFrame& parent, const Node& child, const RectTransform* rt) {
    // Shared by children without a RectTransform: 100 by 100, centred on the middle of the parent.
    static const RectTransform kDefaults;
    if (!rt) rt = &kDefaults;
    const Rect pr = parent.LocalRect();
    const Vec2 amin{pr.x + rt->anchorMin.x * pr.w, pr.y + rt->anchorMin.y * pr.h};
    const Vec2 amax{pr.x + rt->anchorMax.x * pr.w, pr.y + rt->anchorMax.y * pr.h};
    UiFrame f;
    f.pivot = rt->pivot;
    // Anchors 0 and 1 in a parent 400 wide with sizeDelta -20 give 380. A sum below zero becomes
    // 0, so a frame's size is not negative.
    f.size = {std::max(0.0f, amax.x - amin.x + rt->sizeDelta.x),
              std::max(0.0f, amax.y - amin.y + rt->sizeDelta.y)};
    // The reference point divides the anchor span by the pivot; with both anchors equal it is
    // simply that anchor.
    const Vec2 ref{amin.x + (amax.x - amin.x) * rt->pivot.x, amin.y + (amax.y - amin.y) * rt->pivot.y};
    f.toCanvas = parent.toCanvas *
                 Affine::TRS(ref + child.LocalPosition().xy(), child.LocalRotation(), child.LocalScale());
    return f;
}

Canvas* RootCanvasOf(const Node& n) {
    Canvas* root = nullptr;
    // Does not stop at the first canvas found: later hits overwrite earlier ones, so the outermost
    // wins.
    for (const Node* p = &n; p; p = p->Parent())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    return root;
}

std::optional<UiPlacement> PlaceUi(const Node& n, Vec2 screen) {
    Canvas* canvas = RootCanvasOf(n);
    if (!canvas) return std::nullopt;
    std::vector<const Node*> chain;
    // The canvas node is left out because RootFrame already stands for it, with the size from
    // Canvas::Frame. For the canvas node itself the chain stays empty.
    for (const Node* p = &n; p && p != canvas->node(); p = p->Parent()) chain.push_back(p);
    UiPlacement out;
    out.canvas = canvas;
    out.canvasFrame = canvas->Frame(screen);
    out.frame = RootFrame(out.canvasFrame);
    // The chain was gathered upwards, so it is read in reverse to have each parent's frame ready
    // first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) out.frame = ChildFrame(out.frame, **it);
    return out;
}

std::optional<UiPlacement> PlaceUi(const Node& n) {
    const Scene* s = n.GetScene();
    return PlaceUi(n, Screen::SizeOf(s ? s->GetEngine() : nullptr));
}

Rect MapBounds(const Affine& m, const Rect& r) {
    // Every corner is mapped, since under rotation or mirroring any of them may be the outermost.
    const Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x + r.w, r.y + r.h}),
                       m.Apply({r.x, r.y + r.h})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<Vec2> UiScreenCenter(const Node& n, Vec2 screen) {
    auto p = PlaceUi(n, screen);
    if (!p) return std::nullopt;
    const Rect r = p->frame.LocalRect();
    return p->LocalToScreen().Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
}

bool DrawnApart(const Node& n) {
    const Canvas* c = n.GetComponent<Canvas>();
    return c && c->overrideSorting;
}

bool ClipsChildren(const Node& n) {
    if (const auto* sv = n.GetComponent<ScrollView>(); sv && sv->IsLive() && sv->clip && !sv->viewport)
        return true;
    // A named viewport counts only when it is a direct child of the scroll view's node. Clips in
    // UiPainter.cpp applies the same rule from cached parts, so change the two together.
    if (const Node* p = n.Parent())
        if (const auto* sv = p->GetComponent<ScrollView>();
            sv && sv->IsLive() && sv->clip && sv->viewport == &n)
            return true;
    return false;
}

}  // namespace engine
