/*
 * Runs a button's clicks and picks its tint from its state. A click goes through the handlers
 * first and then the live ClickListener components on the target node, all given the button's own
 * node.
 */
#include "engine/ui/Button.h"

#include "engine/ui/ClickListener.h"

namespace engine {

// handlers_ and pressed_ are left out, so a copy starts with no handlers and not pressed; a new
// setting must be listed here or copies get its default.
Button::Button(const Button& o)
    : Component(o),
      interactable(o.interactable),
      transition(o.transition),
      normalColor(o.normalColor),
      pressedColor(o.pressedColor),
      disabledColor(o.disabledColor),
      target(o.target) {}

void Button::Click() {
    if (!IsInteractable()) return;
    Node* self = node();
    // Handlers may add or remove handlers, or switch this button off; the click goes to the ones of now.
    const auto handlers = handlers_;
    for (const auto& h : handlers)
        if (h) h(self);
    if (Node* t = target.Get()) {
        std::vector<Component*> listeners;
        for (const auto& c : t->Components())
            if (dynamic_cast<ClickListener*>(c.get())) listeners.push_back(c.get());
        // Liveness is asked just before each call, so a listener switched off by an earlier one is
        // passed over.
        for (Component* c : listeners)
            if (c->IsLive()) dynamic_cast<ClickListener*>(c)->OnButtonClick(self);
    }
}

Color Button::CurrentTint() const {
    // A button that isn't live shows normalColor; disabledColor is for a live one with
    // interactable off.
    if (transition != ButtonTransition::Tint || !IsLive()) return normalColor;
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

}  // namespace engine
