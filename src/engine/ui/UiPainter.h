#pragma once

#include "engine/core/Math.h"

namespace engine {

class Renderer;
class Canvas;
class Scene;

// Draws a canvas layer's tree in order (a node, then its children), each graphic in its rect, tinted by
// its node's button, clipped by scroll views; nested canvases with overrideSorting are left to their own
// turn.
void PaintCanvas(Renderer& r, Canvas& canvas, Vec2 screen);

struct PaintOptions {
    bool debugColliders = false;
};

// A whole frame: black, the world through the main camera (camera-mode canvases among its sprites), then
// the overlay canvases by sorting order.
void PaintScene(Renderer& r, Scene& scene, const PaintOptions& options = {});

}  // namespace engine
