/*
 * Turns reaching the target into the start of a timed hold, which lasts as long as the base class
 * keeps state at drag.
 */
#include "game/levels/Level86.h"

#include "engine/routine/Routine.h"
#include "game/hero/FrameAnimation.h"
#include "game/screens/World.h"

namespace game {

engine::Routine Player86::DragOverDo() {
    if (FrameAnimation* f = drag_frame.Get()) f->isRun = false;
    if (Snake85* s = Snake()) s->Stop(true);
    // Counted on the physics clock: 50 steps a second.
    const float needed = drag_time * 50;
    // With drag_time 2 the win comes on step 100.
    int count = 0;
    while (state == States::drag) {
        co_await engine::NextFixedStep{};
        // Silence may have let go during the wait.
        if (state != States::drag) co_return;
        if (++count >= needed) {
            if (World* w = world.Get()) w->End(EndType::win, win_str);
            co_return;
        }
    }
}

}  // namespace game
