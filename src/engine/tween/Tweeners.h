#pragma once

#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A tween of one target: eases its progress and hands it to Set. `laps` counts the loops already done
// of an incremental tween (each one starts where the last ended).
class Tweener : public TweenCore {
protected:
    void ApplyAt(int loop, double pos, bool fire) final;
    virtual void Set(int laps, float eased) = 0;
};

// Arithmetic the value tweens need, for each value type.
template <class T>
struct TweenOps {
    static T Add(T a, T b) { return a + b; }
    static T Sub(T a, T b) { return a - b; }
    static T Mul(T a, float k) { return a * k; }
};
template <>
struct TweenOps<Color> {
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Mul(Color a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }
};

// A value read and written through a getter and a setter: positions, scales, colours, plain floats.
template <class T>
class ValueTweener : public Tweener {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Ops = TweenOps<T>;

    ValueTweener(Getter get, Setter set, T end) : get_(std::move(get)), set_(std::move(set)), end_(end) {}

    bool MakeFrom(bool fromRelative) override {
        const T current = Read();
        start_ = fromRelative ? Ops::Add(current, end_) : end_;
        change_ = Change(start_, current);
        captured_ = true;
        set_(start_);
        return true;
    }

protected:
    void Capture() override {
        start_ = Read();
        change_ = relative ? end_ : Change(start_, end_);
    }
    void Set(int laps, float eased) override {
        set_(Ops::Add(start_, Ops::Mul(change_, static_cast<float>(laps) + eased)));
    }
    virtual T Read() const { return get_(); }
    virtual T Change(T from, T to) const { return Ops::Sub(to, from); }

    Getter get_;
    Setter set_;
    T end_;
    T start_{};
    T change_{};
};

// A Z angle in degrees, the short way, literally, or by an added amount.
class RotationTweener : public ValueTweener<float> {
public:
    RotationTweener(Getter get, Setter set, float end, RotateMode mode)
        : ValueTweener<float>(std::move(get), std::move(set), end), mode_(mode) {}
    bool MakeFrom(bool fromRelative) override {
        return ValueTweener<float>::MakeFrom(fromRelative || mode_ == RotateMode::Add);
    }

protected:
    void Capture() override;
    float Read() const override;
    float Change(float from, float to) const override;

private:
    RotateMode mode_;
};

// Nothing but time: delays and timers.
class IntervalTweener : public Tweener {
protected:
    void Set(int, float) override {}
};

}  // namespace engine
