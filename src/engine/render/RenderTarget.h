#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// A render texture owned by a node, so scene data can make one and raw images can name it.
class RenderTarget : public Component {
public:
    int width = 128, height = 128;

    RenderTarget() = default;
    // Copies get their own picture.
    RenderTarget(const RenderTarget& o) : Component(o), width(o.width), height(o.height) {}

    // Made at width x height on first use.
    const std::shared_ptr<RenderTexture>& Texture();

private:
    std::shared_ptr<RenderTexture> texture_;
};

}  // namespace engine
