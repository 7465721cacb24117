#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

template <>
struct EnumNames<SliderDirection> {
    static constexpr std::pair<const char*, SliderDirection> values[] = {
        {"leftToRight", SliderDirection::LeftToRight},
        {"rightToLeft", SliderDirection::RightToLeft},
        {"bottomToTop", SliderDirection::BottomToTop},
        {"topToBottom", SliderDirection::TopToBottom}};
};

// A value between minValue and maxValue, shown by stretching fillRect and placing handleRect along the
// track (the handle's parent rect, else the fill's parent, else this node's). A press on the track jumps
// to it, a press on the handle keeps its offset; dragging moves the value. Every change of the value
// runs the handlers with the new value.
class Slider : public Component {
public:
    using Handler = std::function<void(float)>;

    float minValue = 0, maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    NodeRef fillRect, handleRect;
    bool interactable = true;

    Slider() = default;
    Slider(const Slider& o);

    void AddListener(Handler h) { handlers_.push_back(std::move(h)); }
    void RemoveAllListeners() { handlers_.clear(); }

    float Value() const { return Constrain(value); }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float n);
    bool IsInteractable() const { return interactable && IsLive(); }

    // Lays the fill and handle out from the value.
    void UpdateVisuals();

    // Driven by the pointer, in screen px.
    void PointerDown(Vec2 px, Vec2 screen);
    void PointerDrag(Vec2 px, Vec2 screen);

protected:
    void Awake() override { UpdateVisuals(); }

private:
    float Constrain(float v) const;
    Node* Track() const;
    float TrackPosition(Vec2 px, Vec2 screen, float offset) const;
    bool Vertical() const {
        return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    }
    bool Reversed() const {
        return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    }

    std::vector<Handler> handlers_;
    float dragOffset_ = 0;
};

}  // namespace engine
