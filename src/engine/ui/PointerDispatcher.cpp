/*
 * Follows one press from down to up and decides whether it belongs to a slider, a button or a
 * scroll view. The press frame picks the candidates from the node hit, held frames feed the slider
 * or scroll view and update the button's pressed look, and the release clicks or ends the drag.
 * The choice is kept in refs between calls, so Process has to run every frame, the one after a
 * release included.
 */
#include "engine/ui/PointerDispatcher.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

// Moves shorter than this (reference units of a 1280 high screen) are still taps.
constexpr float kDragThreshold = 10;

// The nearest live component of type T at or above the hit, and how many steps up it was.
template <class T, class Pred>
T* Nearest(Node* hit, int& depth, Pred ok) {
    // Depth counts steps up from the hit node, 0 being the node itself, so two searches from the
    // same hit can be compared.
    depth = 0;
    for (Node* n = hit; n; n = n->Parent(), ++depth) {
        if (T* c = n->GetComponent<T>(); c && c->IsLive() && ok(*c)) return c;
    }
    return nullptr;
}

Button* ButtonAt(Node* hit) {
    int d = 0;
    return Nearest<Button>(hit, d, [](const Button& b) { return b.interactable; });
}

}  // namespace

void PointerDispatcher::Reset() {
    // The pressed look is cleared before the ref is dropped; afterwards nothing here could reach
    // the button to do it.
    if (Button* b = button_.Get()) b->SetPressed(false);
    button_ = nullptr;
    slider_ = nullptr;
    scroll_ = nullptr;
    dragging_ = false;
    overUi_ = false;
}

void PointerDispatcher::Process(Scene* scene, const PointerFrame& f, Vec2 screen) {
    if (scene != scene_) {
        Reset();
        scene_ = scene;
    }
    // OverUi still answers for a press during its release frame, so the flag is cleared one call
    // later, before a new press can set it.
    if (releasedLastFrame_) {
        overUi_ = false;
        releasedLastFrame_ = false;
    }
    if (!scene) return;

    if (f.down) {
        Reset();
        pressPos_ = f.pos;
        Node* hit = HitTest(*scene, f.pos, screen);
        overUi_ = hit != nullptr;
        int bd = 0, sd = 0, vd = 0;
        Button* b = Nearest<Button>(hit, bd, [](const Button& x) { return x.interactable; });
        Slider* s = Nearest<Slider>(hit, sd, [](const Slider& x) { return x.interactable; });
        ScrollView* v = Nearest<ScrollView>(hit, vd, [](const ScrollView&) { return true; });
        // The nearer one takes the press and a tie goes to the slider: a button at depth 0 inside
        // a slider at depth 1 wins, both on one node give the slider.
        if (s && (!b || sd <= bd)) {
            slider_ = s;
            s->PointerDown(f.pos, screen);
        } else if (b) {
            button_ = b;
            b->SetPressed(true);
        }
        // The scroll view is kept alongside a button, since only later movement tells a tap from a
        // drag.
        if (v && !slider_) scroll_ = v;
    }

    if (f.held && !f.down) {
        if (Slider* s = slider_.Get()) {
            s->PointerDrag(f.pos, screen);
        } else if (ScrollView* v = scroll_.Get()) {
            // The threshold grows with the screen: 10 px at a height of 1280, 20 px at 2560.
            const float threshold = kDragThreshold * screen.y / 1280.0f;
            if (!dragging_ && Vec2::Distance(f.pos, pressPos_) >= threshold) {
                dragging_ = true;
                // The drag begins at the press point, so the distance covered before the threshold
                // is handed over too.
                v->BeginDrag(pressPos_, screen);
                if (Button* b = button_.Get()) b->SetPressed(false);
                button_ = nullptr;
            }
            if (dragging_) v->Drag(f.pos, screen);
        }
        // Sliding off the button lifts its pressed look and sliding back restores it, as the press
        // is still held.
        if (Button* b = button_.Get()) b->SetPressed(ButtonAt(HitTest(*scene, f.pos, screen)) == b);
    }

    if (f.up) {
        Button* b = button_.Get();
        if (b) b->SetPressed(false);
        if (b && b->IsInteractable() && ButtonAt(HitTest(*scene, f.pos, screen)) == b) b->Click();
        if (ScrollView* v = scroll_.Get(); v && dragging_) v->EndDrag();
        // Reset clears overUi_, so it is put back to last through the release frame.
        const bool over = overUi_;
        Reset();
        overUi_ = over;
        releasedLastFrame_ = true;
    }
}

}  // namespace engine
