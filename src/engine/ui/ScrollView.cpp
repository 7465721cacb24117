/*
 * Turns pointer drags into movement of the content node and keeps it moving after release.
 * BeginDrag records the pointer and the content position, Drag places the content from those two
 * records, and LateUpdate springs or glides it once the drag has ended. They share velocity_,
 * which LateUpdate measures during a drag and spends afterwards. Beneath them, ComputeBounds
 * measures view and content in the view's units, and Offset turns that into the move that closes a
 * gap at an end.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {

// How far a drag of `over` past the end shows, for a view of this size: less and less as it goes.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result keeps the sign of over and stays below viewSize in magnitude: 100 past the end of
    // a 200 view gives (1 - 1 / 1.275) * 200, about 43.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target that takes about smoothTime.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // A rational approximation of exp(-x), the decay of the spring over this step.
    const float ex = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * ex;
    float out = target + (change + temp) * ex;
    // A step that reaches or passes the target, from either side, is pinned there. out then equals
    // target, so the speed becomes 0 and the spring does not swing back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

}  // namespace

// Copies the settings only. Velocity, drag state and recorded positions keep their defaults, so a
// copy starts at rest even when its source is being dragged.
ScrollView::ScrollView(const ScrollView& o)
    : Behaviour(o),
      content(o.content),
      viewport(o.viewport),
      horizontal(o.horizontal),
      vertical(o.vertical),
      movementType(o.movementType),
      elasticity(o.elasticity),
      inertia(o.inertia),
      decelerationRate(o.decelerationRate),
      clip(o.clip) {}

Vec2 ScrollView::ContentPos() const {
    Node* c = content.Get();
    return c ? c->LocalPosition().xy() : Vec2{};
}

void ScrollView::SetContentPos(Vec2 p) {
    Node* c = content.Get();
    if (!c) return;
    const Vec2 now = c->LocalPosition().xy();
    // A locked axis keeps its present coordinate, whatever the caller worked out for it.
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    if (p != now) c->SetLocalPosition(p);
}

bool ScrollView::ComputeBounds(Bounds& view, Bounds& cont) const {
    Node* v = ViewNode();
    Node* c = content.Get();
    if (!v || !c) return false;
    auto vp = PlaceUi(*v);
    auto cp = PlaceUi(*c);
    if (!vp || !cp) return false;
    const Rect vr = vp->frame.LocalRect();
    view = {{vr.x, vr.y}, {vr.x + vr.w, vr.y + vr.h}};
    // Goes from content units up to the canvas and down into the view's units, so scale and
    // rotation between the two nodes are accounted for.
    const Affine toView = vp->frame.toCanvas.Inverse() * cp->frame.toCanvas;
    Rect r = MapBounds(toView, cp->frame.LocalRect());
    Vec2 lo{r.x, r.y}, hi{r.x + r.w, r.y + r.h};
    // Direct children widen the extent where they stick out of the content's rect; their own
    // descendants are not measured.
    for (const auto& ch : c->Children()) {
        if (!ch->ActiveSelf() || ch->IsDestroyed()) continue;
        const UiFrame f = ChildFrame(cp->frame, *ch);
        const Rect cr = MapBounds(vp->frame.toCanvas.Inverse() * f.toCanvas, f.LocalRect());
        lo = {std::min(lo.x, cr.x), std::min(lo.y, cr.y)};
        hi = {std::max(hi.x, cr.x + cr.w), std::max(hi.y, cr.y + cr.h)};
    }
    // Content smaller than the view fills it around its pivot, so it never drifts inside the view.
    const UiFrame& cf = cp->frame;
    for (int axis = 0; axis < 2; ++axis) {
        float& l = axis ? lo.y : lo.x;
        float& h = axis ? hi.y : hi.x;
        const float viewSize = axis ? vr.h : vr.w;
        const float excess = viewSize - (h - l);
        // With a view 300 high, content 100 high and pivot y 1, the excess of 200 all goes below:
        // the top edge stays and the extent grows downwards.
        if (excess > 0) {
            const float pv = axis ? cf.pivot.y : cf.pivot.x;
            l -= excess * pv;
            h += excess * (1 - pv);
        }
    }
    cont = {lo, hi};
    return true;
}

Vec2 ScrollView::Offset(Vec2 delta) const {
    Vec2 off{};
    if (movementType == ScrollMovement::Unrestricted) return off;
    Bounds view, cont;
    if (!ComputeBounds(view, cont)) return off;
    // Tries the move on the measured extent alone; the node itself is not touched.
    cont.min += delta;
    cont.max += delta;
    if (horizontal) {
        // A negative minOff means a gap at the left, a positive maxOff one at the right: view
        // 0..100 with content 20..220 gives -20. ComputeBounds makes the content at least as large
        // as the view, so beyond rounding the two do not occur together.
        const float minOff = view.min.x - cont.min.x, maxOff = view.max.x - cont.max.x;
        if (minOff < -0.001f)
            off.x = minOff;
        else if (maxOff > 0.001f)
            off.x = maxOff;
    }
    if (vertical) {
        const float minOff = view.min.y - cont.min.y, maxOff = view.max.y - cont.max.y;
        if (maxOff > 0.001f)
            off.y = maxOff;
        else if (minOff < -0.001f)
            off.y = minOff;
    }
    return off;
}

Vec2 ScrollView::NormalizedPosition() const {
    Bounds view, cont;
    if (!ComputeBounds(view, cont)) return {};
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float vmin = axis ? view.min.y : view.min.x, vmax = axis ? view.max.y : view.max.x;
        const float cmin = axis ? cont.min.y : cont.min.x, cmax = axis ? cont.max.y : cont.max.x;
        const float range = (cmax - cmin) - (vmax - vmin);
        // View 0..100 over content -50..150 leaves a range of 100 and gives (0 + 50) / 100 = 0.5.
        // With nothing to scroll the division is avoided and the answer is 0 or 1.
        const float n = range > 0.001f ? (vmin - cmin) / range : (vmin > cmin ? 1.0f : 0.0f);
        (axis ? out.y : out.x) = n;
    }
    return out;
}

void ScrollView::SetNormalizedPosition(Vec2 p) {
    SetNormalizedAxis(0, p.x);
    SetNormalizedAxis(1, p.y);
}

void ScrollView::SetVerticalNormalizedPosition(float y) {
    SetNormalizedAxis(1, y);
}

void ScrollView::SetNormalizedAxis(int axis, float n) {
    Bounds view, cont;
    Node* c = content.Get();
    if (!c || !ComputeBounds(view, cont)) return;
    const float vmin = axis ? view.min.y : view.min.x, vmax = axis ? view.max.y : view.max.x;
    const float cmin = axis ? cont.min.y : cont.min.x, cmax = axis ? cont.max.y : cont.max.x;
    const float range = (cmax - cmin) - (vmax - vmin);
    // Where the content's lower end must be for this position.
    const float want = vmin - n * range;
    Vec3 pos = c->LocalPosition();
    (axis ? pos.y : pos.x) += want - cmin;
    c->SetLocalPosition(pos);
    (axis ? velocity_.y : velocity_.x) = 0;
    // Takes the jump into the record, otherwise LateUpdate would read it as drag speed if a drag
    // is under way.
    prevPos_ = ContentPos();
}

Vec2 ScrollView::ToContentParent(Vec2 px, Vec2 screen) const {
    // Only differences of these points are used, so the parent's own frame serves.
    Node* c = content.Get();
    Node* parent = c ? c->Parent() : nullptr;
    auto p = parent ? PlaceUi(*parent, screen) : std::nullopt;
    return p ? p->LocalToScreen().Inverse().Apply(px) : px;
}

void ScrollView::BeginDrag(Vec2 px, Vec2 screen) {
    if (!IsLive() || !content) return;
    dragging_ = true;
    // Pressing stops a glide; without this the old speed would be blended into the one measured
    // during the new drag.
    velocity_ = {};
    pointerStart_ = ToContentParent(px, screen);
    contentStart_ = ContentPos();
}

void ScrollView::Drag(Vec2 px, Vec2 screen) {
    if (!dragging_ || !IsLive() || !content) return;
    // Measured from the start of the drag and not from the previous event, so damping and rounding
    // do not pile up from call to call.
    const Vec2 delta = ToContentParent(px, screen) - pointerStart_;
    Vec2 pos = contentStart_ + Vec2{horizontal ? delta.x : 0, vertical ? delta.y : 0};
    // Offset expects a move relative to where the content is now, hence the subtraction. Adding
    // the result puts pos exactly at the end it had passed.
    const Vec2 off = Offset(pos - ContentPos());
    pos += off;
    if (movementType == ScrollMovement::Elastic) {
        Bounds view, cont;
        if (ComputeBounds(view, cont)) {
            // off points back towards the view, so subtracting its damped form leaves the content
            // past the end by less than the pointer asked: off.x = -100 in a 200 wide view shows
            // about 43.
            if (off.x != 0) pos.x -= RubberDelta(off.x, view.max.x - view.min.x);
            if (off.y != 0) pos.y -= RubberDelta(off.y, view.max.y - view.min.y);
        }
    }
    SetContentPos(pos);
}

void ScrollView::LateUpdate() {
    if (!content) return;
    Engine* e = engine();
    const float dt = e ? e->GetClock().UnscaledDeltaTime() : 0;
    if (dt <= 0) return;
    const Vec2 off = Offset({});
    if (!dragging_ && (off != Vec2{} || velocity_ != Vec2{})) {
        Vec2 pos = ContentPos();
        for (int axis = 0; axis < 2; ++axis) {
            if (!(axis ? vertical : horizontal)) {
                (axis ? velocity_.y : velocity_.x) = 0;
                continue;
            }
            float& p = axis ? pos.y : pos.x;
            float& v = axis ? velocity_.y : velocity_.x;
            const float o = axis ? off.y : off.x;
            // The spring comes before the glide: past an end, the remaining speed feeds
            // SmoothDamp, which brings the content back to p + o.
            if (movementType == ScrollMovement::Elastic && o != 0) {
                p = SmoothDamp(p, p + o, v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, one second leaves 13.5% of the speed however many frames it took. Below 1
                // unit per second it stops outright.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        // The glide may have carried pos past an end in this very step, so the gap is measured
        // again for the new position.
        if (movementType == ScrollMovement::Clamped) pos += Offset(pos - ContentPos());
        SetContentPos(pos);
    }
    if (dragging_ && inertia) {
        const Vec2 now = ContentPos();
        const Vec2 fresh = (now - prevPos_) / dt;
        // Blends the measured speed in gradually, which evens out jerky pointer input: a 0.02 s
        // frame contributes 20%, one of 0.1 s or longer replaces the old speed.
        const float k = std::min(1.0f, dt * 10);
        velocity_ = velocity_ + (fresh - velocity_) * k;
    }
    // Has to come after the speed measurement above, which needs the position from the previous
    // update.
    prevPos_ = ContentPos();
}

}  // namespace engine
