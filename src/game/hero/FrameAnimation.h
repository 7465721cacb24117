#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// Flips through sprite frames on the physics step (0.02 s each), optionally a number of times.
class FrameAnimation : public engine::Behaviour {
public:
    std::vector<engine::Sprite> frames;
    float frameTime = 0.5f;
    int frameCount = -1;  // frame changes after which it stops; 0 or less: endless
    int frame_nob = 0;
    bool isRun = true;

    void RePlay();
    void SetFrame(int index);
    int FrameIndex() const { return frameIndex; }

    void Start() override;
    void FixedUpdate() override;

private:
    void Show(int index);
    engine::Ref<engine::SpriteRenderer> sr;
    int frameIndex = 0;
    float time_a = 0;
};

}  // namespace game
