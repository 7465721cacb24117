#pragma once

#include <string>

#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A UI text in the node's rect: fontSize in canvas units, wrapped at the rect's width unless wrap is
// false, placed by alignment. It catches the pointer only when raycastTarget is set.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;

    Text() {
        color = {0.196f, 0.196f, 0.196f, 1};
        raycastTarget = false;
    }

    void Paint(Renderer& r, const UiFrame& frame, const Affine& m, Color tint) override;
};

}  // namespace engine
