/*
 * Gives the demo button two looks by swapping its text and colour with stored ones, so each second
 * click restores the first look without a flag to track it.
 */
#include "engine/app/DemoClick.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void DemoClick::OnButtonClick(Node* button) {
    ++clicks_;
    if (auto* label = node()->GetComponentInChildren<Text>()) std::swap(label->text, clickedText);
    if (auto* image = node()->GetComponent<Image>()) std::swap(image->color, clickedColor);
    // The clicked button may be null, and is then logged as "?".
    Log::Line("demo: ", button ? button->name : std::string("?"), " clicked ", clicks_, " times");
}

void RegisterDemoTypes(Registry& reg) {
    reg.Behaviour<DemoClick>("DemoClick")
        .Field("clickedText", &DemoClick::clickedText)
        .Field("clickedColor", &DemoClick::clickedColor);
}

}  // namespace engine
