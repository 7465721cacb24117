#pragma once

#include "engine/core/Math.h"

namespace engine {

class Renderer;

// What the world pass hands each item it draws.
struct RenderContext {
    Renderer& renderer;
    Vec2 screen;           // the whole output, px
    Rect viewport;         // the camera's picture, px (origin top left)
    Affine worldToScreen;  // world units to px
    float pixelsPerUnit;   // px per world unit
};

// A component drawn in the world pass through the main camera, sorted by sorting order and then by Z
// (farther, larger Z, first). Sprites, world texts, particle emitters and camera-space canvases implement
// it.
class WorldDrawable {
public:
    virtual ~WorldDrawable() = default;
    virtual int SortingOrder() const = 0;
    virtual bool InWorldPass() const { return true; }
    virtual void DrawWorld(const RenderContext& ctx) = 0;
};

}  // namespace engine
