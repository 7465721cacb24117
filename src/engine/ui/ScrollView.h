#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"

namespace engine {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

template <>
struct EnumNames<ScrollMovement> {
    static constexpr std::pair<const char*, ScrollMovement> values[] = {
        {"unrestricted", ScrollMovement::Unrestricted},
        {"elastic", ScrollMovement::Elastic},
        {"clamped", ScrollMovement::Clamped}};
};

// Drags move `content` (its local position) inside `viewport` (this node when unset), which clips it.
// Let go, the content glides on and slows down (inertia); dragged past an end it stretches and springs
// back (elastic). The content's extent is its rect and those of its active children.
class ScrollView : public Behaviour {
public:
    NodeRef content;
    NodeRef viewport;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    bool clip = true;

    ScrollView() = default;
    ScrollView(const ScrollView& o);

    // 0 at the left / bottom end, 1 at the right / top end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    void SetNormalizedAxis(int axis, float n);  // 0: horizontal, 1: vertical
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool Dragging() const { return dragging_; }

    // Driven by the pointer, in screen px.
    void BeginDrag(Vec2 px, Vec2 screen);
    void Drag(Vec2 px, Vec2 screen);
    void EndDrag() { dragging_ = false; }

    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
    };
    Node* ViewNode() const { return viewport ? viewport.Get() : node(); }
    // The view's and the content's extents in the view's own units; false when not laid out.
    bool ComputeBounds(Bounds& view, Bounds& content) const;
    // How far the content must move (in its parent's units) to sit inside the view after moving by delta.
    Vec2 Offset(Vec2 delta) const;
    Vec2 ContentPos() const;
    void SetContentPos(Vec2 p);
    // Pointer px to the content's parent units.
    Vec2 ToContentParent(Vec2 px, Vec2 screen) const;

    Vec2 velocity_{};
    Vec2 prevPos_{};
    Vec2 pointerStart_{}, contentStart_{};
    bool dragging_ = false;
};

}  // namespace engine
