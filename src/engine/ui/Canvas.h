#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

struct CanvasFrame;

enum class CanvasMode {
    Overlay,  // over the whole screen, after the world
    Camera    // inside the main camera's viewport, sorted with the world's sprites by sortingOrder
};

template <>
struct EnumNames<CanvasMode> {
    static constexpr std::pair<const char*, CanvasMode> values[] = {{"overlay", CanvasMode::Overlay},
                                                                    {"camera", CanvasMode::Camera}};
};

class Scene;

// The root of a UI tree. Its children are laid out in reference units (720x1280 by default) scaled to the
// screen: the scale is taken between the width and height ratios in log2 space, by matchWidthOrHeight
// (0: match the width, 1: the height).
//
// A canvas inside another is laid out as a plain rect of its parent and drawn with it, unless it has
// overrideSorting: then it is drawn, and catches the pointer, as a layer of its own at its own renderMode
// and sortingOrder (a full-screen flash over a HUD that sits behind the level), still laid out where its
// parent puts it. Switching such a canvas off hides everything under it.
class Canvas : public Component, public WorldDrawable {
public:
    Vec2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0;
    CanvasMode renderMode = CanvasMode::Overlay;
    int sortingOrder = 0;
    bool overrideSorting = false;

    // Screen px per canvas unit for a screen area of this size.
    float ScaleFor(Vec2 areaPx) const;
    // The screen area it covers, px: the whole screen, or the main camera's viewport in camera mode.
    Rect AreaPx(Vec2 screen) const;
    CanvasFrame Frame(Vec2 screen) const;
    // With the engine's screen.
    CanvasFrame Frame() const;
    Vec2 ScreenSize() const;
    // Not inside another canvas (nested canvases are laid out as plain rects of their parent).
    bool IsRoot() const;
    // Drawn as a layer of its own: a root canvas, or a nested one with overrideSorting.
    bool IsLayer() const;

    int SortingOrder() const override { return sortingOrder; }
    bool InWorldPass() const override;
    void DrawWorld(const RenderContext& ctx) override;
};

// The scene's live canvas layers in the order they are drawn: those in camera mode inside the world pass
// (by sortingOrder, then farther first, as the sprites), then the overlays by sortingOrder; ties in tree
// order.
std::vector<Canvas*> CanvasLayers(const Scene& scene);

}  // namespace engine
