/*
 * Turns pointer and key events into the per-frame state the game reads. Pushed events only wait in
 * two queues; BeginFrame first lets the script add what is due, then drains both queues into that
 * state, and last runs the pointer over the UI. Script events take the same queues as pushed ones,
 * so the same per-frame limits hold for both.
 */
#include "engine/app/Input.h"

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiLayout.h"

namespace engine {

Vec2 Input::ReferenceToScreen(Vec2 ref, Vec2 screen) {
    return {ref.x * screen.x / kReference.x, ref.y * screen.y / kReference.y};
}

// A screen with no width or height gives 0 on that axis instead of a division by zero.
Vec2 Input::ScreenToReference(Vec2 px, Vec2 screen) {
    return {screen.x > 0 ? px.x * kReference.x / screen.x : 0,
            screen.y > 0 ? px.y * kReference.y / screen.y : 0};
}

Vec2 Input::PointerReference() const {
    return ScreenToReference(pos_, Screen::SizeOf(&engine_));
}

Vec2 Input::PointerWorld() const {
    const Scene* s = engine_.ActiveScene();
    const Camera* cam = s ? Camera::Main(*s) : nullptr;
    return cam ? cam->ScreenToWorld(pos_, Screen::SizeOf(&engine_)) : pos_;
}

// Pending events are dropped first, so a press still waiting can't land after the releases. The
// keys themselves stay down until the next BeginFrame drains the queue.
void Input::ReleaseKeys() {
    keyQueue_.clear();
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i]) keyQueue_.push_back({static_cast<Key>(i), false});
}

void Input::RunScript(Engine& e, Vec2 screen) {
    if (!script_) return;
    for (const ScriptEvent& ev : script_->TakeDue(e.GetClock().Time())) {
        switch (ev.kind) {
            case ScriptEvent::Kind::Down:
                PushPointer(PointerKind::Down, ReferenceToScreen(ev.pos, screen));
                break;
            case ScriptEvent::Kind::Move:
                PushPointer(PointerKind::Move, ReferenceToScreen(ev.pos, screen));
                break;
            case ScriptEvent::Kind::Up:
                PushPointer(PointerKind::Up, ReferenceToScreen(ev.pos, screen));
                break;
            case ScriptEvent::Kind::KeyDown:
                PushKey(ev.key, true);
                break;
            case ScriptEvent::Kind::KeyUp:
                PushKey(ev.key, false);
                break;
            // The node's centre is worked out when the click falls due, so it follows the layout
            // of that moment. BeginFrame then takes the move and the press in this frame and
            // leaves the release for the next. A path that finds no node is logged and skipped,
            // and the script goes on.
            case ScriptEvent::Kind::Click: {
                Scene* s = e.ActiveScene();
                Node* n = s ? s->Find(ev.path) : nullptr;
                auto centre = n ? UiScreenCenter(*n, screen) : std::nullopt;
                if (!centre) {
                    Log::Line("input ", script_->Name(), " line ", ev.line, ": click: no UI node \"", ev.path,
                              "\" in scene ", s ? s->Name() : std::string("(none)"));
                    break;
                }
                PushPointer(PointerKind::Move, *centre);
                PushPointer(PointerKind::Down, *centre);
                PushPointer(PointerKind::Up, *centre);
                break;
            }
        }
    }
}

void Input::BeginFrame(Engine& e) {
    const Vec2 screen = Screen::SizeOf(&e);
    RunScript(e, screen);

    // These two last one frame, while held_ and pos_ carry over.
    down_ = up_ = false;
    bool changed = false;
    while (!pointerQueue_.empty()) {
        const PointerEvent ev = pointerQueue_.front();
        if (ev.kind == PointerKind::Move) {
            pos_ = ev.pos;
        } else if ((ev.kind == PointerKind::Down) == held_) {
            // A second press without a release (or the reverse) changes nothing.
        } else if (changed) {
            break;  // one press or release a frame: the rest waits for the next
        } else {
            changed = true;
            pos_ = ev.pos;
            held_ = ev.kind == PointerKind::Down;
            (held_ ? down_ : up_) = true;
        }
        pointerQueue_.pop_front();
    }

    pressed_.fill(false);
    // Each key may change once a frame. A second change of the same key stops the whole queue,
    // which keeps the order between keys: after Space down, Space up, Shift down, this frame takes
    // the first and the next frame takes the other two.
    std::array<bool, static_cast<size_t>(Key::Count)> touched{};
    while (!keyQueue_.empty()) {
        const KeyEvent ev = keyQueue_.front();
        const auto i = static_cast<size_t>(ev.key);
        // A repeated down for a key already held is dropped here, so it doesn't set pressed_
        // again.
        if (keys_[i] != ev.down) {
            if (touched[i]) break;
            touched[i] = true;
            keys_[i] = ev.down;
            pressed_[i] = ev.down;
        }
        keyQueue_.pop_front();
    }

    dispatcher_.Process(e.ActiveScene(), PointerFrame{down_, held_, up_, pos_}, screen);
}

}  // namespace engine
