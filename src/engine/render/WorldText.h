#pragma once

#include <string>

#include "engine/core/ColorTarget.h"
#include "engine/core/Component.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

// Text in the world at its node (a text mesh): a line is fontSize x characterSize / 10 world units tall.
class WorldText : public Component, public ColorTarget, public WorldDrawable {
public:
    static constexpr int kDefaultFontSize = 13;

    std::string text;
    int fontSize = 0;  // 0: 13
    float characterSize = 1;
    Color color;
    TextAnchor anchor = TextAnchor::UpperLeft;
    HAlign alignment = HAlign::Left;
    float lineSpacing = 1;
    int sortingOrder = 0;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    // Height of one line in the node's units.
    float EmSize() const {
        return static_cast<float>(fontSize > 0 ? fontSize : kDefaultFontSize) * characterSize / 10;
    }

    int SortingOrder() const override { return sortingOrder; }
    void DrawWorld(const RenderContext& ctx) override;
};

}  // namespace engine
