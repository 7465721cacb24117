// The shortcut makers of Tween: each builds the right tweener on a node's property and hands it to the
// engine's manager.
#include "engine/base/Log.h"
#include "engine/core/ColorTarget.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEffects.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweeners.h"

namespace engine {
namespace {

// The last step of every maker here: duration and link are set before the manager takes the tween.
// With no engine running, the core is dropped and the caller gets an empty handle.
Tween Launch(std::shared_ptr<TweenCore> core, float duration, Node* target) {
    TweenManager* tweens = TweenManager::Current();
    if (!tweens) {
        Log::Write("err: a tween was made with no engine running");
        return {};
    }
    // Written this way round so that NaN becomes 0 as well as negative numbers: NaN > 0 is false.
    core->duration = duration > 0 ? duration : 0;
    if (target) core->Link(target);
    // Copied rather than moved, as the handle below is made from the same core.
    tweens->Add(core);
    return Tween(core);
}

// Turns a reference into a usable node, or logs which kind of tween asked and returns null. A node
// marked destroyed counts as gone even while the reference still finds it.
Node* Alive(const NodeRef& ref, const char* what) {
    Node* n = ref.Get();
    if (!n || n->IsDestroyed()) {
        Log::Line("err: ", what, " tween of a node that is gone");
        return nullptr;
    }
    return n;
}

// A value tween of one property of a node, read and written through plain functions.
template <class T, class Core = ValueTweener<T>, class... Extra>
Tween NodeValue(const NodeRef& ref, const char* what, T to, float duration, T (*get)(Node&),
                void (*set)(Node&, T), Extra... extra) {
    Node* n = Alive(ref, what);
    if (!n) return {};
    // The lambdas keep the reference, not the pointer n, and look the node up at every call. If it
    // has gone by then, a read gives T{} and a write does nothing.
    auto core = std::make_shared<Core>(
        [ref, get] {
            Node* p = ref.Get();
            return p ? get(*p) : T{};
        },
        [ref, set](T v) {
            if (Node* p = ref.Get()) set(*p, v);
        },
        to, extra...);
    return Launch(std::move(core), duration, n);
}

// The tweener is built with the node's getter and setter in front of `args`.
template <class Core, class T, class... Args>
Tween NodeEffect(const NodeRef& ref, const char* what, float duration, T (*get)(Node&), void (*set)(Node&, T),
                 Args... args) {
    Node* n = Alive(ref, what);
    if (!n) return {};
    // Same lookup at every call as in NodeValue. The args are passed on as lvalues, so a waypoint
    // list is copied into the tweener, not moved.
    auto core = std::make_shared<Core>(
        [ref, get] {
            Node* p = ref.Get();
            return p ? get(*p) : T{};
        },
        [ref, set](T v) {
            if (Node* p = ref.Get()) set(*p, v);
        },
        args...);
    return Launch(std::move(core), duration, n);
}

template <class T>
Tween ColorValue(ColorTarget& target, const char* what, T to, float duration, T (*get)(const ColorTarget&),
                 void (*set)(ColorTarget&, T)) {
    // The tween needs to know when the target dies, and only a component can tell it. A component
    // is watched through a weak pointer and linked; any other target is held by raw pointer alone
    // and has to outlive the tween.
    auto* comp = dynamic_cast<Component*>(&target);
    std::weak_ptr<Component> weak;
    if (comp) {
        weak = comp->weak_from_this();
        // The weak pointer is expired from the outset when no shared_ptr owns the component, so
        // such a component is refused here too.
        if (weak.expired() || comp->IsRemoved() || !comp->node() || comp->node()->IsDestroyed()) {
            Log::Line("err: ", what, " tween of a colour that is gone");
            return {};
        }
    }
    ColorTarget* raw = &target;
    auto resolve = [weak, raw, bound = comp != nullptr]() -> ColorTarget* {
        // bound tells the two cases apart. An empty weak pointer also reads as expired, so without
        // the flag a target that is no component would be taken for dead.
        return bound && weak.expired() ? nullptr : raw;
    };
    auto core = std::make_shared<ValueTweener<T>>(
        [resolve, get] {
            ColorTarget* t = resolve();
            return t ? get(*t) : T{};
        },
        [resolve, set](T v) {
            if (ColorTarget* t = resolve()) set(*t, v);
        },
        to);
    if (comp) core->LinkComponent(comp);
    // No node is passed: for a component the link above ties the tween to its target, and for
    // other targets nothing does.
    return Launch(std::move(core), duration, nullptr);
}

// Null, with a line in the log, both when the node is gone and when it has no colour component;
// callers then return an empty handle.
ColorTarget* ColorOf(const NodeRef& ref, const char* what) {
    Node* n = Alive(ref, what);
    if (!n) return nullptr;
    ColorTarget* t = n->GetComponent<ColorTarget>();
    if (!t) Log::Line("err: ", what, " tween of ", n->Path(), ", which has nothing to colour");
    return t;
}

Color GetColor(const ColorTarget& t) {
    return t.GetColor();
}
void SetColor(ColorTarget& t, Color c) {
    t.SetColor(c);
}
float GetAlpha(const ColorTarget& t) {
    return t.GetColor().a;
}
// Reads the colour afresh at each write and changes alpha alone, so a fade keeps whatever red,
// green and blue were set since the last frame.
void SetAlpha(ColorTarget& t, float a) {
    Color c = t.GetColor();
    c.a = a;
    t.SetColor(c);
}

template <class T>
Tween PlainValue(std::function<T()> get, std::function<void(T)> set, T to, float duration) {
    // Refused here because calling an empty std::function throws, and that would otherwise happen
    // later, in the middle of an update. Nothing is linked to a tween made this way, so whatever
    // the two functions touch must outlive it, or the tween must be killed first.
    if (!get || !set) {
        Log::Write("err: a value tween needs both a getter and a setter");
        return {};
    }
    return Launch(std::make_shared<ValueTweener<T>>(std::move(get), std::move(set), to), duration, nullptr);
}

Vec3 WorldPos(Node& n) {
    return n.Position();
}
void SetWorldPos(Node& n, Vec3 p) {
    n.SetPosition(p);
}
Vec3 LocalPos(Node& n) {
    return n.LocalPosition();
}
void SetLocalPos(Node& n, Vec3 p) {
    n.SetLocalPosition(p);
}
Vec2 LocalPos2(Node& n) {
    return n.LocalPosition().xy();
}
void SetLocalPos2(Node& n, Vec2 p) {
    n.SetLocalPosition(p);
}
// OffsetTweener works on Vec2, so an angle travels in x; y is 0 on the way in and dropped on the
// way out.
Vec2 RotationAsVec(Node& n) {
    return {n.LocalRotation(), 0};
}
void SetRotationFromVec(Node& n, Vec2 v) {
    n.SetLocalRotation(v.x);
}
Vec2 LocalScale(Node& n) {
    return n.LocalScale();
}
void SetLocalScale(Node& n, Vec2 s) {
    n.SetLocalScale(s);
}

Tween Shake(const NodeRef& node, const char* what, float duration, Vec2 (*get)(Node&),
            void (*set)(Node&, Vec2), Vec2 strength, int vibrato, float randomness, bool fadeOut,
            bool oneAxis) {
    // The lambda holds copies of the settings and runs when the tween captures its start, not now,
    // so the random pattern is drawn at that moment.
    return NodeEffect<OffsetTweener>(node, what, duration, get, set, [=] {
        return ShakePoints(duration, strength, vibrato, randomness, fadeOut, oneAxis);
    });
}

Tween Punch(const NodeRef& node, const char* what, float duration, Vec2 (*get)(Node&),
            void (*set)(Node&, Vec2), Vec2 punch, int vibrato, float elasticity) {
    // Built at capture like a shake, but with no randomness: the same settings give the same swing
    // each time.
    return NodeEffect<OffsetTweener>(node, what, duration, get, set,
                                     [=] { return PunchPoints(duration, punch, vibrato, elasticity); });
}

// One coordinate of a node's position, world or local, as the plain functions NodeValue takes.
template <bool Local, float Vec3::*Axis>
float PosAxis(Node& n) {
    // The space and axis are template arguments, not captured values, so each use is a plain
    // function that fits NodeValue's function pointers.
    return (Local ? n.LocalPosition() : n.Position()).*Axis;
}
template <bool Local, float Vec3::*Axis>
void SetPosAxis(Node& n, float v) {
    // The whole position is read just before the write, so the other axes keep what they hold by
    // now. MoveX and MoveY can therefore run side by side on one node.
    Vec3 p = Local ? n.LocalPosition() : n.Position();
    p.*Axis = v;
    if constexpr (Local)
        n.SetLocalPosition(p);
    else
        n.SetPosition(p);
}

}  // namespace

Tween Tween::Move(NodeRef node, Vec2 to, float duration) {
    // Naming Vec2 here, instead of leaving it to be deduced, is what lets the captureless lambdas
    // convert to the function pointers NodeValue takes.
    return NodeValue<Vec2>(
        node, "Move", to, duration, [](Node& n) { return n.Position().xy(); },
        [](Node& n, Vec2 v) { n.SetPosition(v); });
}

Tween Tween::MoveX(NodeRef node, float to, float duration) {
    return NodeValue<float>(node, "MoveX", to, duration, PosAxis<false, &Vec3::x>,
                            SetPosAxis<false, &Vec3::x>);
}

Tween Tween::MoveY(NodeRef node, float to, float duration) {
    return NodeValue<float>(node, "MoveY", to, duration, PosAxis<false, &Vec3::y>,
                            SetPosAxis<false, &Vec3::y>);
}

Tween Tween::LocalMove(NodeRef node, Vec2 to, float duration) {
    return NodeValue<Vec2>(node, "LocalMove", to, duration, LocalPos2, SetLocalPos2);
}

Tween Tween::LocalMoveX(NodeRef node, float to, float duration) {
    return NodeValue<float>(node, "LocalMoveX", to, duration, PosAxis<true, &Vec3::x>,
                            SetPosAxis<true, &Vec3::x>);
}

Tween Tween::LocalMoveY(NodeRef node, float to, float duration) {
    return NodeValue<float>(node, "LocalMoveY", to, duration, PosAxis<true, &Vec3::y>,
                            SetPosAxis<true, &Vec3::y>);
}

Tween Tween::Scale(NodeRef node, float to, float duration) {
    return Scale(node, Vec2{to, to}, duration);
}

Tween Tween::Scale(NodeRef node, Vec2 to, float duration) {
    return NodeValue<Vec2>(node, "Scale", to, duration, LocalScale, SetLocalScale);
}

Tween Tween::ScaleX(NodeRef node, float to, float duration) {
    return NodeValue<float>(
        node, "ScaleX", to, duration, [](Node& n) { return n.LocalScale().x; },
        [](Node& n, float v) {
            // y is read at write time, not when the tween was made, so a ScaleY running alongside
            // is not undone.
            n.SetLocalScale({v, n.LocalScale().y});
        });
}

Tween Tween::ScaleY(NodeRef node, float to, float duration) {
    return NodeValue<float>(
        node, "ScaleY", to, duration, [](Node& n) { return n.LocalScale().y; },
        [](Node& n, float v) {
            n.SetLocalScale({n.LocalScale().x, v});
        });
}

Tween Tween::Rotate(NodeRef node, float z, float duration, RotateMode mode) {
    // The core is a RotationTweener in place of the plain value tweener; mode travels through
    // `extra` and ends up as its last constructor argument.
    return NodeValue<float, RotationTweener>(
        node, "Rotate", z, duration, [](Node& n) { return n.Rotation(); },
        [](Node& n, float v) { n.SetRotation(v); }, mode);
}

Tween Tween::LocalRotate(NodeRef node, float z, float duration, RotateMode mode) {
    return NodeValue<float, RotationTweener>(
        node, "LocalRotate", z, duration, [](Node& n) { return n.LocalRotation(); },
        [](Node& n, float v) { n.SetLocalRotation(v); }, mode);
}

Tween Tween::ColorTo(NodeRef node, Color to, float duration) {
    // The component is looked up once, now. The tween stays with that one, even if the node gets
    // another colour component later.
    ColorTarget* t = ColorOf(node, "Color");
    return t ? ColorTo(*t, to, duration) : Tween{};
}

Tween Tween::ColorTo(ColorTarget& target, Color to, float duration) {
    return ColorValue<Color>(target, "Color", to, duration, GetColor, SetColor);
}

Tween Tween::Fade(NodeRef node, float alpha, float duration) {
    ColorTarget* t = ColorOf(node, "Fade");
    return t ? Fade(*t, alpha, duration) : Tween{};
}

Tween Tween::Fade(ColorTarget& target, float alpha, float duration) {
    return ColorValue<float>(target, "Fade", alpha, duration, GetAlpha, SetAlpha);
}

Tween Tween::To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    return PlainValue<float>(std::move(get), std::move(set), to, duration);
}
Tween Tween::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration) {
    return PlainValue<Vec2>(std::move(get), std::move(set), to, duration);
}
Tween Tween::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration) {
    return PlainValue<Vec3>(std::move(get), std::move(set), to, duration);
}
Tween Tween::To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration) {
    return PlainValue<Color>(std::move(get), std::move(set), to, duration);
}

Tween Tween::Delay(float seconds, TweenCallback done) {
    // An interval animates nothing; it only runs out its time. It is linked to no node, so
    // whatever `done` refers to must last until then, or the tween must be killed first.
    auto core = std::make_shared<IntervalTweener>();
    core->onComplete = std::move(done);
    return Launch(std::move(core), seconds, nullptr);
}

Tween Tween::Jump(NodeRef node, Vec2 to, float power, int jumps, float duration) {
    return NodeEffect<JumpTweener>(node, "Jump", duration, WorldPos, SetWorldPos, to, power, jumps);
}

Tween Tween::LocalJump(NodeRef node, Vec2 to, float power, int jumps, float duration) {
    // Start, end and hop height are all in local coordinates here, so the hops rise along local y,
    // where Jump uses world y.
    return NodeEffect<JumpTweener>(node, "LocalJump", duration, LocalPos, SetLocalPos, to, power, jumps);
}

Tween Tween::ShakePosition(NodeRef node, float duration, float strength, int vibrato, float randomness,
                           bool fadeOut) {
    // With equal strengths each offset lies at a distance of strength times the fade. Strength 3
    // puts the first one 3 units away, in a random direction.
    return ShakePosition(node, duration, Vec2{strength, strength}, vibrato, randomness, fadeOut);
}

Tween Tween::ShakePosition(NodeRef node, float duration, Vec2 strength, int vibrato, float randomness,
                           bool fadeOut) {
    // Each write is the captured local position plus an offset, so a LocalMove on the same node at
    // the same time and the shake would overwrite each other.
    return Shake(node, "ShakePosition", duration, LocalPos2, SetLocalPos2, strength, vibrato, randomness,
                 fadeOut, false);
}

Tween Tween::ShakeRotation(NodeRef node, float duration, float strength, int vibrato, float randomness,
                           bool fadeOut) {
    // One axis, because only x carries the angle; directions drawn all round a circle would lose
    // much of the swing in the unused y. At strength 90 and randomness 90 the reach is between
    // 0.75 and 1, so swings before fading are 67.5 to 90 degrees.
    return Shake(node, "ShakeRotation", duration, RotationAsVec, SetRotationFromVec, Vec2{strength, 0},
                 vibrato, randomness, fadeOut, true);
}

Tween Tween::ShakeScale(NodeRef node, float duration, float strength, int vibrato, float randomness,
                        bool fadeOut) {
    return ShakeScale(node, duration, Vec2{strength, strength}, vibrato, randomness, fadeOut);
}

Tween Tween::ShakeScale(NodeRef node, float duration, Vec2 strength, int vibrato, float randomness,
                        bool fadeOut) {
    // Offsets are added to the scale, not multiplied into it: strength 0.5 on a scale of 2 stays
    // between 1.5 and 2.5 on each axis.
    return Shake(node, "ShakeScale", duration, LocalScale, SetLocalScale, strength, vibrato, randomness,
                 fadeOut, false);
}

Tween Tween::PunchPosition(NodeRef node, Vec2 punch, float duration, int vibrato, float elasticity) {
    return Punch(node, "PunchPosition", duration, LocalPos2, SetLocalPos2, punch, vibrato, elasticity);
}

Tween Tween::PunchRotation(NodeRef node, float punch, float duration, int vibrato, float elasticity) {
    // The punch is in degrees added to the captured local angle, and the list closes with a zero
    // offset, so the node ends a full run at that angle.
    return Punch(node, "PunchRotation", duration, RotationAsVec, SetRotationFromVec, Vec2{punch, 0}, vibrato,
                 elasticity);
}

Tween Tween::PunchScale(NodeRef node, Vec2 punch, float duration, int vibrato, float elasticity) {
    // A punch of 0.2 on scale 1, for 0.5 s at vibrato 10 and elasticity 1, makes 5 moves: 1.2,
    // 0.85, 1.1, 0.95 and back to 1.
    return Punch(node, "PunchScale", duration, LocalScale, SetLocalScale, punch, vibrato, elasticity);
}

Tween Tween::Path(NodeRef node, std::vector<Vec2> waypoints, float duration, PathType type, bool closed) {
    // Runs on the world position. The node's place at the start becomes the first point, so the
    // waypoints need not include it and a single one already gives a path.
    return NodeEffect<PathTweener>(node, "Path", duration, WorldPos, SetWorldPos, std::move(waypoints), type,
                                   closed);
}

}  // namespace engine
