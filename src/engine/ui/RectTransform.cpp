/*
 * Works out a node's rect by laying the node out afresh through PlaceUi, so a change to an
 * ancestor shows in the next answer. Without a node or a canvas the results fall back to
 * sizeDelta, zero, false or an empty rect.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Node.h"
#include "engine/ui/UiLayout.h"

namespace engine {

Vec2 RectTransform::AnchoredPosition() const {
    return node() ? node()->LocalPosition().xy() : Vec2{};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    if (node()) node()->SetLocalPosition(p);
}

Vec2 RectTransform::Size() const {
    if (!node()) return sizeDelta;
    auto p = PlaceUi(*node());
    return p ? p->frame.size : sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    const Vec2 now = Size();
    // Only the difference goes into sizeDelta, so the anchors' stretch stays: with a stretch of
    // 300 and sizeDelta -20, asking for 200 gives -20 + (200 - 280) = -100.
    sizeDelta = sizeDelta + (size - now);
}

Rect RectTransform::ScreenRect() const {
    if (!node()) return {};
    auto p = PlaceUi(*node());
    return p ? MapBounds(p->LocalToScreen(), p->frame.LocalRect()) : Rect{};
}

Vec2 RectTransform::ScreenCenter() const {
    const Rect r = ScreenRect();
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

bool RectTransform::ContainsScreenPoint(Vec2 px) const {
    if (!node()) return false;
    auto p = PlaceUi(*node());
    return p && p->frame.LocalRect().Contains(p->LocalToScreen().Inverse().Apply(px));
}

Vec2 RectTransform::ScreenToLocal(Vec2 px) const {
    if (!node()) return {};
    auto p = PlaceUi(*node());
    return p ? p->LocalToScreen().Inverse().Apply(px) : Vec2{};
}

}  // namespace engine
