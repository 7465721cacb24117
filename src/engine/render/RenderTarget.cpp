/*
 * Creates the texture when first asked for; later size changes don't reach it.
 */
#include "engine/render/RenderTarget.h"

namespace engine {

const std::shared_ptr<RenderTexture>& RenderTarget::Texture() {
    if (!texture_) texture_ = RenderTexture::Create(width, height);
    return texture_;
}

}  // namespace engine
