#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/io/Png.h"
#include "engine/render/RenderTexture.h"

namespace engine {
class RawImage;
}

namespace game {

// One canvas of the paint screen: a 128x128 picture on the raw image of its node that the held pointer
// paints on, a round-capped segment a frame from where the pointer was to where it is, in the brush colour
// and size of the paint screen, blended over what is there.
class Draw : public engine::Behaviour {
public:
    static constexpr int img_size = 128;

    void Init();
    // Back to fully transparent.
    void Clear();
    // Screen px.
    void StartWrite(engine::Vec2 pos);
    void Writing(engine::Vec2 pos);
    void Release();

    // The painting (made on first use).
    const std::shared_ptr<engine::RenderTexture>& Texture();
    // Replaces the painting with a saved 128x128 picture; false (and nothing changed) for another size.
    bool Load(const engine::RgbaImage& img);
    engine::RgbaImage Snapshot();

    // Canvas px across the stroke for a brush size of the paint screen.
    static float BrushWidth(int size);
    // A segment between two canvas points (px, origin top left), `width` px across with round ends.
    static void Stroke(engine::RenderTexture& tex, engine::Vec2 from, engine::Vec2 to, float width,
                       engine::Color col);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A screen point in canvas coordinates: (0, 0) the lower left corner, (1, 1) the upper right.
    engine::Vec2 GetUV(engine::Vec2 brushPos) const;

    engine::Ref<engine::RawImage> rawImage;
    std::shared_ptr<engine::RenderTexture> img_tex;
    engine::Vec2 m_mousePos, m_preMousePos;
    // A press seen by this canvas while painting was allowed: only such a press paints, so a canvas
    // woken or unlocked in the middle of a press never joins it to an old stroke.
    bool stroking = false;
};

}  // namespace game
