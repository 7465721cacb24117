/*
 * Adds up physics steps and, each time frameTime is reached, moves on to the next frame, wrapping
 * to 0 after the last. RePlay restarts the counters without drawing; SetFrame stops the run and
 * shows one frame. SetFrame also works before Start, as Show finds the renderer itself.
 */
#include "game/hero/FrameAnimation.h"

#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void FrameAnimation::Start() {
    sr = node()->GetComponent<engine::SpriteRenderer>();
}

void FrameAnimation::RePlay() {
    frameIndex = 0;
    frame_nob = 0;
    time_a = 0;
    isRun = true;
}

void FrameAnimation::Show(int index) {
    if (!sr) sr = node()->GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* r = sr.Get(); r && index >= 0 && index < static_cast<int>(frames.size()))
        r->sprite = frames[static_cast<size_t>(index)];
}

void FrameAnimation::SetFrame(int index) {
    isRun = false;
    Show(index);
}

void FrameAnimation::FixedUpdate() {
    if (!isRun || frames.empty()) return;
    // One physics step of 0.02 s is assumed, as the level code does.
    time_a += 0.02f;
    // Repeated sums of 0.02 can land just under frameTime; the margin saves an extra step. A
    // frameTime of 0.05 takes 3 steps, 0.06 s.
    if (time_a + 1e-5f < frameTime) return;
    time_a = 0;
    frameIndex = frameIndex + 1 >= static_cast<int>(frames.size()) ? 0 : frameIndex + 1;
    ++frame_nob;
    Show(frameIndex);
    if (frameCount > 0 && frame_nob >= frameCount) isRun = false;
}

}  // namespace game
