#pragma once

#include "engine/core/Math.h"

namespace engine {

class Node;
class Scene;

// The topmost UI node under a screen point (px) that catches the pointer, across the scene's live
// canvases in reverse draw order; null over none. Catching: a live graphic with raycastTarget, a button,
// a slider or a scroll view, whose rect holds the point. Inactive nodes catch nothing, and nothing
// outside a scroll view's viewport is hit.
Node* HitTest(Scene& scene, Vec2 px, Vec2 screen);

}  // namespace engine
