#include "game/levels/Level88.h"

#include "engine/base/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/routine/Routine.h"
#include "game/screens/World.h"

namespace game {

namespace level88 {
// Speed 12 at 120 degrees: up and back, away from the snake.
constexpr engine::Vec2 kJump{-6.000001f, 10.392304f};
constexpr float kSaidFor = 0.5f, kStunnedFor = 1;

// Whole seconds to the snake's next look at whether it is held.
float Pause() {
    return static_cast<float>(engine::Random::Int(3, 14));
}
}  // namespace level88

void Player88::Start() {
    Player87::Start();
    StartRoutine("SnakeAttack", SnakeAttack());
}

float Player88::MaxVolDo() {
    ToJump();
    return 0.5f;
}

bool Player88::ToJump() {
    Eased();
    if (engine::Body* b = rig.Get()) b->SetVelocity(level88::kJump);
    engine::Log::Write("to jump-------------------");
    if (NearSnake()) return true;
    StopVolDo();
    if (World* w = world.Get()) w->End(EndType::lose, "对不起，我神经了~");
    return false;
}

engine::Routine Player88::SnakeAttack() {
    int a = 0;
    for (;;) {
        while (state != States::drag) {
            co_await engine::Wait(level88::Pause());
            if (World* w = world.Get(); !w || w->Decided()) co_return;
        }
        ++a;
        Snake85* s = Snake();
        const float t = s ? s->Attack() : 0;
        engine::Log::Line("attack time=", t);
        co_await engine::Wait(t);
        if (!Bitten()) co_return;
        // He got away: stunned a moment while the snake turns for home.
        PlayerSaid(Need(kSaid), 1, level88::kSaidFor);
        if (World* w = world.Get()) w->SetGState(GameState::said);
        co_await engine::Wait(level88::kStunnedFor);
        // A level decided meanwhile stays decided.
        World* w = world.Get();
        if (!w || w->Decided()) co_return;
        w->SetGState(GameState::playing);
        if ((s = Snake())) s->Move();
        if (a >= attackNo) co_return;
        co_await engine::Wait(level88::Pause());
    }
}

bool Player88::Bitten() {
    World* w = world.Get();
    // Decided before the bite landed (the snake died, or it got home): it bites nothing.
    if (!w || w->Decided()) return false;
    if (!NearSnake()) return true;
    w->End(EndType::lose, "小样，竟敢咬我!!!");
    return false;
}

}  // namespace game
