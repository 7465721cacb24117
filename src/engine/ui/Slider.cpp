/*
 * Maps a value to anchors of the fill and handle, and pointer positions back to a value.
 * PointerDown and PointerDrag turn a pixel into a track fraction with TrackPosition and pass it
 * through SetNormalizedValue to SetValue, which constrains it, lays out the visuals and then runs
 * the handlers. A drag relies on the dragOffset_ left by the preceding press.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {

// Adds the component when the node has none, since the anchors need somewhere to be written.
RectTransform& RectOf(Node& n) {
    if (auto* rt = n.GetComponent<RectTransform>()) return *rt;
    return *n.AddComponent<RectTransform>();
}

float& Axis(Vec2& v, bool vertical) {
    return vertical ? v.y : v.x;
}
float Axis(const Vec2& v, bool vertical) {
    return vertical ? v.y : v.x;
}

}  // namespace

// Handlers are left out, so a copy starts without listeners and does not call those of its source.
Slider::Slider(const Slider& o)
    : Component(o),
      minValue(o.minValue),
      maxValue(o.maxValue),
      value(o.value),
      wholeNumbers(o.wholeNumbers),
      direction(o.direction),
      fillRect(o.fillRect),
      handleRect(o.handleRect),
      interactable(o.interactable) {}

float Slider::Constrain(float v) const {
    // The ends may be given in either order; std::clamp requires lo not to exceed hi.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) {
    value = Constrain(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    const float before = value;
    SetValueWithoutNotify(v);
    if (value == before) return;
    // Runs over a copy, so a handler may add or remove listeners without upsetting the loop.
    const auto handlers = handlers_;
    for (const auto& h : handlers)
        if (h) h(value);
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    return Clamp01((Value() - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) {
    SetValue(Lerp(minValue, maxValue, Clamp01(n)));
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const bool vert = Vertical(), rev = Reversed();
    if (Node* f = fillRect.Get()) {
        RectTransform& rt = RectOf(*f);
        // At n = 0.3 the fill spans 0 to 0.3 of its parent, or 0.7 to 1 when reversed.
        Axis(rt.anchorMin, vert) = rev ? 1 - n : 0;
        Axis(rt.anchorMax, vert) = rev ? 1 : n;
    }
    if (Node* h = handleRect.Get()) {
        RectTransform& rt = RectOf(*h);
        Axis(rt.anchorMin, vert) = Axis(rt.anchorMax, vert) = rev ? 1 - n : n;
    }
}

Node* Slider::Track() const {
    if (Node* h = handleRect.Get(); h && h->Parent()) return h->Parent();
    if (Node* f = fillRect.Get(); f && f->Parent()) return f->Parent();
    return node();
}

float Slider::TrackPosition(Vec2 px, Vec2 screen, float offset) const {
    Node* track = Track();
    auto p = track ? PlaceUi(*track, screen) : std::nullopt;
    if (!p) return NormalizedValue();
    const Rect r = p->frame.LocalRect();
    const Vec2 local = p->LocalToScreen().Inverse().Apply(px);
    const bool vert = Vertical();
    const float size = vert ? r.h : r.w;
    if (size <= 0) return NormalizedValue();
    // On a track from -100 to 100, a pointer at 50 with offset 10 gives (50 - 10 + 100) / 200 =
    // 0.7. The result may leave 0..1; SetNormalizedValue clamps it.
    const float t = (Axis(local, vert) - offset - (vert ? r.y : r.x)) / size;
    return Reversed() ? 1 - t : t;
}

void Slider::PointerDown(Vec2 px, Vec2 screen) {
    dragOffset_ = 0;
    if (!IsInteractable()) return;
    if (Node* h = handleRect.Get(); h && h->ActiveInHierarchy()) {
        auto hp = PlaceUi(*h, screen);
        auto tp = Track() ? PlaceUi(*Track(), screen) : std::nullopt;
        if (hp && tp && hp->frame.LocalRect().Contains(hp->LocalToScreen().Inverse().Apply(px))) {
            const Rect hr = hp->frame.LocalRect();
            const Vec2 centrePx = hp->LocalToScreen().Apply({hr.x + hr.w * 0.5f, hr.y + hr.h * 0.5f});
            const Affine toTrack = tp->LocalToScreen().Inverse();
            // The pointer's distance from the handle's centre, in track units. Drags subtract it,
            // so the handle does not jump to the pointer, and the press itself leaves the value
            // alone.
            dragOffset_ = Axis(toTrack.Apply(px), Vertical()) - Axis(toTrack.Apply(centrePx), Vertical());
            return;
        }
    }
    SetNormalizedValue(TrackPosition(px, screen, 0));
}

void Slider::PointerDrag(Vec2 px, Vec2 screen) {
    if (!IsInteractable()) return;
    SetNormalizedValue(TrackPosition(px, screen, dragOffset_));
}

}  // namespace engine
