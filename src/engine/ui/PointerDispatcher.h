#pragma once

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace engine {

class Scene;
class Button;
class Slider;
class ScrollView;

// The pointer of one frame, in screen px.
struct PointerFrame {
    bool down = false;  // went down this frame
    bool held = false;  // is down now
    bool up = false;    // went up this frame
    Vec2 pos;
};

// Turns the pointer into UI events: a press on a button and a release over the same button click it; a
// press on a slider sets and drags it; a drag past a small distance over a scroll view scrolls it (and
// cancels the press of a button under it).
class PointerDispatcher {
public:
    void Process(Scene* scene, const PointerFrame& f, Vec2 screen);
    // The press being held (or released this frame) started over the UI.
    bool OverUi() const { return overUi_; }
    void Reset();

private:
    Ref<Button> button_;
    Ref<Slider> slider_;
    Ref<ScrollView> scroll_;
    const Scene* scene_ = nullptr;
    Vec2 pressPos_;
    bool dragging_ = false;
    bool overUi_ = false;
    bool releasedLastFrame_ = false;
};

}  // namespace engine
