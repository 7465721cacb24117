#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"

namespace engine {

enum class ButtonTransition { None, Tint };

template <>
struct EnumNames<ButtonTransition> {
    static constexpr std::pair<const char*, ButtonTransition> values[] = {{"none", ButtonTransition::None},
                                                                          {"tint", ButtonTransition::Tint}};
};

// A press on it and a release over it click it: every handler runs with the button's node, then the
// ClickListener components of `target`. A disabled component or a non-interactable button does nothing.
// With the tint transition its node's graphics are tinted by its state.
class Button : public Component {
public:
    using Handler = std::function<void(Node*)>;

    bool interactable = true;
    ButtonTransition transition = ButtonTransition::Tint;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    NodeRef target;

    Button() = default;
    // Copies keep the settings; handlers are code and stay with the original.
    Button(const Button& o);

    void AddListener(Handler h) { handlers_.push_back(std::move(h)); }
    void RemoveAllListeners() { handlers_.clear(); }
    size_t ListenerCount() const { return handlers_.size(); }

    bool IsInteractable() const { return interactable && IsLive(); }
    // Clicks it as a tap would; nothing when it can't be clicked.
    void Click();
    bool IsPressed() const { return pressed_; }
    // The colour its graphics are multiplied by now.
    Color CurrentTint() const;

    // Driven by the pointer.
    void SetPressed(bool p) { pressed_ = p; }

private:
    std::vector<Handler> handlers_;
    bool pressed_ = false;
};

}  // namespace engine
