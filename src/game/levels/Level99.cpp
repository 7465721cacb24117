/*
 * Adds a timed loss to the level it builds on. Start draws the delay and launches one routine,
 * which sleeps it out, ends the level and plays the dog's entrance before reporting the loss.
 */
#include "game/levels/Level99.h"

#include "engine/base/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/Globe.h"
#include "game/core/SoundManager.h"
#include "game/screens/World.h"

namespace game {

namespace level99 {
constexpr float kPeepX = -0.9f;  // where the camera finds the dog
constexpr float kPan = 1, kLostAfter = 3;
}  // namespace level99

void Player99::Start() {
    Player98::Start();
    // The upper bound is left out: 2 to 5 gives 20, 30, 40 or 50 s.
    dogTime = 10 * engine::Random::Int(2, 6);
    engine::Log::Line("dog t=", dogTime / 10);
    StartRoutine("Dog", Dog());
}

engine::Routine Player99::Dog() {
    co_await engine::Wait(dogTime);
    World* w = world.Get();
    if (!w || w->Decided()) co_return;
    w->SetGState(GameState::end);
    SoundManager::SoundEffects("dog", 0.5f);
    w->isFollow = false;
    if (auto* cam = engine::Camera::Main(*scene()))
        engine::Tween::MoveX(engine::NodeRef(cam->node()), level99::kPeepX, level99::kPan).OnComplete([] {
            SoundManager::SoundEffects("sheepCall", 0.5f);
        });
    co_await engine::Wait(level99::kLostAfter);
    Globe::strInfo = kDogLine;
    // The world is fetched again, as it may have gone during the wait.
    if ((w = world.Get())) w->End(EndType::lose, "");
}

}  // namespace game
