#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A UI node's rectangle. The anchors are points of the parent's rect (0..1 from its lower left); the
// node's local position is its pivot's offset from the anchors' reference point, in canvas units, Y up;
// its local scale and rotation apply about the pivot. The size is the stretch between the anchors plus
// sizeDelta. A UI node without one is laid out with these defaults.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // The rect's size in canvas units (needs the node under a canvas; sizeDelta otherwise).
    Vec2 Size() const;
    // Sets sizeDelta so that the rect has this size.
    void SetSize(Vec2 size);
    // Bounds on the screen, px from the top left (empty when not under a canvas).
    Rect ScreenRect() const;
    // The centre of the rect on the screen, px.
    Vec2 ScreenCenter() const;
    bool ContainsScreenPoint(Vec2 px) const;
    // A screen point in the rect's own units: origin at the pivot, Y up.
    Vec2 ScreenToLocal(Vec2 px) const;
};

}  // namespace engine
