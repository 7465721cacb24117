#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

class ColorTarget;

// A weak handle to a running tween, with its options and controls. Every call on a handle whose tween
// has died is a safe no-op, and a tween inside a sequence moves only with its sequence.
//
//   Tween::ScaleY(hen, 1.2f, 0.2f).OnComplete([hen] { Tween::ScaleY(hen, 1, 2).SetEase(Ease::OutElastic); });
//   Tween::Rotate(kangaroo, -10, 0.2f).SetLoops(2, LoopType::Yoyo);
//   Tween::Delay(1, [] { ... });
//
// Defaults: ease OutQuad (Linear for jumps, shakes, punches and sequences), one loop, auto-kill on. A
// tween of a node (or of a component on it) dies silently with that node; one with no node lives on
// across scene changes. Everything runs on game time unless SetIgnoreTimeScale.
class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenCore>& core) : core_(core) {}

    // --- options
    Tween& SetEase(Ease ease);
    // `overshootOrAmplitude`: Back's overshoot or Elastic's amplitude; `period`: Elastic's period.
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
    // -1 loops: endless (no OnComplete then); 0 counts as 1. Yoyo runs every other loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Waits before the first loop only.
    Tween& SetDelay(float seconds);
    // The end is start + value, the start read when the tween starts.
    Tween& SetRelative(bool relative = true);
    // Runs from the given value (current + value when relative) to the current one; jumps there now.
    Tween& From(bool relative = false);
    Tween& SetAutoKill(bool autoKill);
    Tween& SetId(std::string id);
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // Dies with this node too (at once if it is already gone), and counts as one of its tweens.
    Tween& SetLink(NodeRef node);
    Tween& OnStart(TweenCallback fn);
    Tween& OnUpdate(TweenCallback fn);
    Tween& OnStepComplete(TweenCallback fn);  // the end of each loop
    Tween& OnComplete(TweenCallback fn);      // the end of the last loop
    Tween& OnKill(TweenCallback fn);          // killed by code or after completing; not when its node dies

    // --- controls
    // With `complete`, jumps to the end first and calls OnComplete (an endless tween stops at the end of
    // its current loop, without OnComplete).
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    void Restart();  // back to the start, delay included, and playing
    void Rewind();   // back to the start, paused
    void Goto(float seconds, bool andPlay = false);

    // --- state
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Elapsed() const;                           // since the delay ended, loops included
    float Duration(bool includeLoops = true) const;  // infinity when endless and loops are included
    int CompletedLoops() const;
    std::shared_ptr<TweenCore> Core() const { return core_.lock(); }
    bool operator==(const Tween& o) const { return Core() == o.Core(); }

    // --- shortcuts: positions (world, or local to the parent; z stays), scale (local), Z rotation
    static Tween Move(NodeRef node, Vec2 to, float duration);
    static Tween MoveX(NodeRef node, float to, float duration);
    static Tween MoveY(NodeRef node, float to, float duration);
    static Tween LocalMove(NodeRef node, Vec2 to, float duration);
    static Tween LocalMoveX(NodeRef node, float to, float duration);
    static Tween LocalMoveY(NodeRef node, float to, float duration);
    static Tween Scale(NodeRef node, float to, float duration);
    static Tween Scale(NodeRef node, Vec2 to, float duration);
    static Tween ScaleX(NodeRef node, float to, float duration);
    static Tween ScaleY(NodeRef node, float to, float duration);
    static Tween Rotate(NodeRef node, float z, float duration, RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(NodeRef node, float z, float duration, RotateMode mode = RotateMode::Shortest);

    // Colour and alpha of the node's first ColorTarget component, or of the one given (a ColorTarget
    // that is not a component must outlive its tween).
    static Tween ColorTo(NodeRef node, Color to, float duration);
    static Tween ColorTo(ColorTarget& target, Color to, float duration);
    static Tween Fade(NodeRef node, float alpha, float duration);
    static Tween Fade(ColorTarget& target, float alpha, float duration);

    // Any value through a getter and a setter; bound to no node unless SetLink.
    static Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    static Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration);
    static Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration);
    static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
    // Calls `done` after `seconds` of game time; with SetLoops, OnStepComplete makes a repeating timer.
    static Tween Delay(float seconds, TweenCallback done);

    // Hops to `to`, `power` high at the top of each of `jumps` hops.
    static Tween Jump(NodeRef node, Vec2 to, float power, int jumps, float duration);
    static Tween LocalJump(NodeRef node, Vec2 to, float power, int jumps, float duration);

    // Shakes about the local position, rotation or scale and ends where it began. `vibrato`: moves a
    // second; `randomness`: 0..180 degrees of turn between moves; `fadeOut`: strength dies away.
    static Tween ShakePosition(NodeRef node, float duration, float strength = 1, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakePosition(NodeRef node, float duration, Vec2 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(NodeRef node, float duration, float strength = 90, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(NodeRef node, float duration, float strength = 1, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(NodeRef node, float duration, Vec2 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    // Out by `punch` and back, swinging; `elasticity` 0..1: how far each swing passes the start.
    static Tween PunchPosition(NodeRef node, Vec2 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchRotation(NodeRef node, float punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(NodeRef node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);

    // From where the node stands through world waypoints (offsets from that start with SetRelative).
    static Tween Path(NodeRef node, std::vector<Vec2> waypoints, float duration,
                      PathType type = PathType::Linear, bool closed = false);

    // --- by target: the tweens that animate the node or are linked to it, and the sequences holding one
    static int Kill(const Node* node, bool complete = false);
    static int Kill(const NodeRef& node, bool complete = false) { return Kill(node.Get(), complete); }
    static int KillById(std::string_view id, bool complete = false);
    static bool IsTweening(const Node* node);

protected:
    // The tween, if alive and its own master; otherwise logs what went wrong (for controls) and is null.
    std::shared_ptr<TweenCore> Own(const char* what) const;

private:
    Tween& SetCallback(TweenCallback TweenCore::*member, TweenCallback fn);

    std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
