#include "game/levels/Level87.h"

#include "engine/routine/Routine.h"
#include "game/hero/FrameAnimation.h"
#include "game/screens/World.h"

namespace game {

namespace level87 {
// Physics steps of holding without a break that kill the snake: 2 s.
constexpr int kHoldSteps = 100;
constexpr float kGladAfter = 0.5f, kWinAfter = 1;
}  // namespace level87

void Player87::Start() {
    Player85::Start();
    StartRoutine("TimeOk", TimeOk());
}

engine::Routine Player87::DragOverDo() {
    if (FrameAnimation* f = drag_frame.Get()) f->isRun = false;
    if (Snake85* s = Snake()) s->Stop(true);
    co_return;
}

engine::Routine Player87::TimeOk() {
    co_await engine::Wait(okTime);
    int count = 0;
    while (count < level87::kHoldSteps) {
        co_await engine::NextFixedStep{};
        count = state == States::drag ? count + 1 : 0;
    }
    World* w = world.Get();
    // Decided now, shown once the snake lies dead: a bite or the snake's way home can't change it.
    if (!w || !w->EndAfter(level87::kGladAfter + level87::kWinAfter, EndType::win, win_str)) co_return;
    if (Snake85* s = Snake()) s->Die();
    co_await engine::Wait(level87::kGladAfter);
    ToHead("jump");
}

}  // namespace game
