#pragma once

#include <memory>

#include "engine/core/Node.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Shows a picture over the node's rect as it is: a render texture set by code, else the render target
// named in scene data, else a sprite. uvRect picks the part shown (x, y from the lower left, w, h).
class RawImage : public Graphic {
public:
    std::shared_ptr<RenderTexture> texture;
    Ref<RenderTarget> target;
    Sprite sprite;
    Rect uvRect{0, 0, 1, 1};

    // The render texture shown, if any.
    std::shared_ptr<RenderTexture> Shown() const;
    void Paint(Renderer& r, const UiFrame& frame, const Affine& m, Color tint) override;
};

}  // namespace engine
