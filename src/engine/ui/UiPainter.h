#pragma once

#include "engine/core/Math.h"

namespace engine {

class Renderer;
class Canvas;
class Scene;

// Draws a canvas's tree in order (a node, then its children), each graphic in its rect, tinted by its
// node's button, clipped by scroll views.
void PaintCanvas(Renderer& r, Canvas& canvas, Vec2 screen);

struct PaintOptions {
    bool debugColliders = false;
};

// A whole frame: black, the world through the main camera, then the overlay canvases by sorting order.
void PaintScene(Renderer& r, Scene& scene, const PaintOptions& options = {});

}  // namespace engine
