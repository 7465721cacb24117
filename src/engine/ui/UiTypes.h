#pragma once

namespace engine {

class Registry;

// Canvas, rect transforms, images, texts, buttons, sliders and scroll views.
void RegisterUiTypes(Registry& reg);

}  // namespace engine
