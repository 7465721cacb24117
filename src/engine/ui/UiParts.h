#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class Button;
class Canvas;
class Graphic;
class RectTransform;
class ScrollView;
class Slider;

// What painting a canvas asks of each node's components, found once a node while the scene's tree stays
// as it is: looked up every frame, the casts cost more than the drawing.
class UiParts : public SceneSystem {
public:
    struct Parts {
        const RectTransform* rect = nullptr;
        const Button* button = nullptr;
        const ScrollView* scroll = nullptr;
        const Canvas* canvas = nullptr;
        std::vector<Slider*> sliders;
        std::vector<Graphic*> graphics;
    };

    explicit UiParts(Scene&) {}
    // Forgets what it found if the tree changed since. Between two calls the parts handed out stay put.
    void Sync(const Scene& scene);
    const Parts& Of(const Node& n);

private:
    std::unordered_map<const Node*, Parts> parts_;
    uint64_t version_ = 0;
    bool synced_ = false;
};

}  // namespace engine
