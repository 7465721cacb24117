#pragma once

#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

template <>
struct EnumNames<ImageType> {
    static constexpr std::pair<const char*, ImageType> values[] = {{"simple", ImageType::Simple},
                                                                   {"filled", ImageType::Filled}};
};
template <>
struct EnumNames<FillMethod> {
    static constexpr std::pair<const char*, FillMethod> values[] = {{"horizontal", FillMethod::Horizontal},
                                                                    {"vertical", FillMethod::Vertical},
                                                                    {"radial360", FillMethod::Radial360}};
};

// A sprite (or, without one, a plain colour) over the node's rect. Filled images ("imageType": "filled"
// in scene data, as "type" names the component) show fillAmount of it:
// horizontal from the left (fillOrigin 0) or right (1); vertical from the bottom (0) or top (1); radial
// from the bottom (0), right (1), top (2) or left (3), clockwise unless fillClockwise is false.
class Image : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void Paint(Renderer& r, const UiFrame& frame, const Affine& m, Color tint) override;
};

}  // namespace engine
