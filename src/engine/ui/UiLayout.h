#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Node;
class Canvas;
class RectTransform;

// Where a canvas lies on the screen.
struct CanvasFrame {
    Rect area;        // px, origin top left
    float scale = 1;  // px per canvas unit
    Vec2 size;        // canvas units
    Affine toScreen;  // canvas units (origin at the canvas centre, Y up) to px
};

// Where a UI node lies in its canvas.
struct UiFrame {
    Affine toCanvas;  // the node's own units (origin at its pivot, Y up) to canvas units
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
};

UiFrame RootFrame(const CanvasFrame& cf);
UiFrame ChildFrame(const UiFrame& parent, const Node& child);
// With the child's rect transform already found (null: the defaults).
UiFrame ChildFrame(const UiFrame& parent, const Node& child, const RectTransform* rect);

// The root canvas a node is laid out in: the outermost canvas among itself and its ancestors.
Canvas* RootCanvasOf(const Node& n);

struct UiPlacement {
    Canvas* canvas = nullptr;
    CanvasFrame canvasFrame;
    UiFrame frame;
    Affine LocalToScreen() const { return canvasFrame.toScreen * frame.toCanvas; }
};
// Lays a node out from its canvas down; nothing when it is not under a canvas.
std::optional<UiPlacement> PlaceUi(const Node& n, Vec2 screen);
// With the engine's screen.
std::optional<UiPlacement> PlaceUi(const Node& n);

// The axis-aligned bounds of a local rect mapped by m.
Rect MapBounds(const Affine& m, const Rect& local);

// The screen centre of a UI node's rect (the input script clicks there).
std::optional<Vec2> UiScreenCenter(const Node& n, Vec2 screen);

// Does this node carry a nested canvas drawn as a layer of its own (overrideSorting)? Its parent's canvas
// leaves it and its subtree out.
bool DrawnApart(const Node& n);

// Does this node clip its children to its rect (a scroll view's viewport)?
bool ClipsChildren(const Node& n);

}  // namespace engine
