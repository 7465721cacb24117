/*
 * Adds a second way to lose on top of Player99: after a random time the ground opens, and the hero
 * falls, tumbles and sinks. Start picks the time and launches Soil, which runs the whole scene in
 * timed steps. It gives up if the outcome is already decided when its time comes.
 */
#include "game/levels/Level100.h"

#include "engine/base/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "game/core/Globe.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

namespace level100 {
constexpr float kBeforeFall = 1, kFalling = 1.8f, kLostAfter = 1;
constexpr float kTumble = -150;  // degrees a second: clockwise
constexpr float kSinkGravity = 0.2f;
}  // namespace level100

void Player100::Start() {
    Player99::Start();
    soilTime = engine::Random::Int(20, 60);
    engine::Log::Line("soil t=", soilTime);
    StartRoutine("Soil", Soil());
}

engine::Routine Player100::Soil() {
    co_await engine::Wait(soilTime);
    // Due in the same frame as the dog: the dog has its say first, whatever order the two wake in.
    if (soilTime == dogTime) co_await engine::NextFrame{};
    World* w = world.Get();
    if (!w || w->Decided()) co_return;
    // Set before the fall begins, so the voice routine stops and no longer moves him.
    w->SetGState(GameState::end);
    NoPoop();
    Tool::SetActive(Need(kSoil), true);
    ToHead("jump");
    co_await engine::Wait(level100::kBeforeFall);
    if (engine::Body* b = rig.Get()) {
        b->gravityScale = 1;
        // Over the 1.8 s fall this is 150 x 1.8 = 270 degrees, if nothing slows it.
        b->SetAngularVelocity(level100::kTumble);
    }
    if ((w = world.Get())) w->isFollow = false;
    ToHead("die");
    co_await engine::Wait(level100::kFalling);
    DropAn(3, 3, -0.5f);
    SoundManager::SoundEffects("drop", 0.5f);
    if (engine::Body* b = rig.Get()) {
        // The fall is stopped first, so that the weak gravity makes him sink slowly from rest.
        b->SetVelocity({0, 0});
        b->SetAngularVelocity(0);
        b->gravityScale = level100::kSinkGravity;
    }
    co_await engine::Wait(level100::kLostAfter);
    Globe::strInfo = kFellIn;
    if ((w = world.Get())) w->End(EndType::lose, "");
}

}  // namespace game
