#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/ClickListener.h"

namespace engine {

class Registry;

// The demo scene's button: a button naming this node as its target swaps, on every click, the text of
// the node's child Text between its own and `clickedText`, and its Image colour with `clickedColor`.
class DemoClick : public Behaviour, public ClickListener {
public:
    std::string clickedText = "好！";
    Color clickedColor{1.0f, 0.55f, 0.1f, 1};

    void OnButtonClick(Node* button) override;
    int Clicks() const { return clicks_; }

private:
    int clicks_ = 0;
};

// Types of the engine's own demo scene.
void RegisterDemoTypes(Registry& reg);

}  // namespace engine
