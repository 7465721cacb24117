#pragma once

#include <array>
#include <deque>
#include <optional>

#include "engine/app/InputScript.h"
#include "engine/app/Key.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerDispatcher.h"

namespace engine {

// The pointer (mouse or first finger) and the keys, as of this frame. Fed by the window's events or by
// an input script; at the start of every frame it takes what arrived, at most one press or release of
// the pointer per frame (a quick click is seen down one frame and up the next), and runs it over the UI.
//
// Positions: screen px (origin top left), the 720x1280 reference screen (the screen scaled to it, origin
// top left), or world units through the main camera.
class Input : public EngineService {
public:
    static constexpr Vec2 kReference{720, 1280};

    explicit Input(Engine& engine) : engine_(engine) {}

    // The engine's input, if the app made one.
    static Input* Of(const Engine* e) { return e ? e->Service<Input>() : nullptr; }
    static Input* Current() { return Of(Engine::Current()); }

    bool PointerDown() const { return down_; }
    bool PointerHeld() const { return held_; }
    bool PointerUp() const { return up_; }
    Vec2 PointerPosition() const { return pos_; }
    Vec2 PointerReference() const;
    // Through the active scene's main camera; the screen position when there is none.
    Vec2 PointerWorld() const;
    // The press being held (or released this frame) started on the UI, not the world.
    bool PointerOverUi() const { return dispatcher_.OverUi(); }

    bool IsKeyDown(Key k) const { return keys_[static_cast<size_t>(k)]; }
    bool KeyPressed(Key k) const { return pressed_[static_cast<size_t>(k)]; }

    // --- feeding, in screen px
    enum class PointerKind { Down, Move, Up };
    void PushPointer(PointerKind kind, Vec2 px) { pointerQueue_.push_back({kind, px}); }
    void PushKey(Key k, bool down) { keyQueue_.push_back({k, down}); }
    // Lets go of every key at once (the window lost focus and will not see the releases).
    void ReleaseKeys();
    void SetScript(InputScript script) { script_ = std::move(script); }

    static Vec2 ReferenceToScreen(Vec2 ref, Vec2 screen);
    static Vec2 ScreenToReference(Vec2 px, Vec2 screen);

    void BeginFrame(Engine& e) override;

private:
    struct PointerEvent {
        PointerKind kind;
        Vec2 pos;
    };
    struct KeyEvent {
        Key key;
        bool down;
    };
    void RunScript(Engine& e, Vec2 screen);

    Engine& engine_;
    std::optional<InputScript> script_;
    std::deque<PointerEvent> pointerQueue_;
    std::deque<KeyEvent> keyQueue_;
    PointerDispatcher dispatcher_;
    bool down_ = false, held_ = false, up_ = false;
    Vec2 pos_;
    std::array<bool, static_cast<size_t>(Key::Count)> keys_{}, pressed_{};
};

}  // namespace engine
