/*
 * Describes the drawable types to the registry: each type gets a name, and each listed member a
 * field name bound to it by a member pointer. RegisterRenderTypes makes one chain of calls per
 * type and keeps no state of its own; what it sets up lives in the registry passed in. The
 * particle emitter adds to fields registered earlier, so this has to run after the physics types.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/WorldText.h"

namespace engine {

void RegisterRenderTypes(Registry& reg) {
    // orthographicSize and size are bound to the same member, so either name reaches the one value
    // and there is no second one to keep in step.
    reg.Add<Camera>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("size", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("viewport", &Camera::viewport);
    reg.Add<SpriteRenderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Field("size", &SpriteRenderer::size)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("fillSprite", &SpriteRenderer::fillSprite);
    // Physics registers the simulation's fields first.
    reg.Add<ParticleEmitter, ParticleSystem>("ParticleEmitter")
        .Field("sortingOrder", &ParticleEmitter::sortingOrder)
        .Field("sprite", &ParticleEmitter::sprite);
    reg.Add<WorldText>("WorldText")
        .Field("text", &WorldText::text)
        .Field("fontSize", &WorldText::fontSize)
        .Field("characterSize", &WorldText::characterSize)
        .Field("color", &WorldText::color)
        .Field("anchor", &WorldText::anchor)
        .Field("alignment", &WorldText::alignment)
        .Field("lineSpacing", &WorldText::lineSpacing)
        .Field("sortingOrder", &WorldText::sortingOrder);
    reg.Add<RenderTarget>("RenderTarget")
        .Field("width", &RenderTarget::width)
        .Field("height", &RenderTarget::height);
}

}  // namespace engine
