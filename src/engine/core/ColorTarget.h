#pragma once

#include "engine/core/Math.h"

namespace engine {

// Anything with a colour that tweens may fade: sprite renderers, UI images and texts, world texts.
// Components implement it beside Component; tweens find it on a node with GetComponent<ColorTarget>().
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color c) = 0;
};

}  // namespace engine
