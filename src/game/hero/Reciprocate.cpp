/*
 * Moves a node to and fro by frame time while the World is enabled, mirroring the x scale saved in
 * Start at each turn.
 */
#include "game/hero/Reciprocate.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/screens/World.h"

namespace game {

void Reciprocate::Start() {
    sca0 = node()->LocalScale();
    if (engine::Node* w = scene()->Find("world")) world = w->GetComponent<World>();
}

void Reciprocate::Update() {
    World* w = world.Get();
    if (!w || !w->Enabled()) return;
    const float dt = engine()->GetClock().DeltaTime();
    node()->SetLocalScale({dir * sca0.x, sca0.y});
    node()->Translate({moveSpeed * dt * dir, 0});
    // Counted as an absolute distance, so the way back adds up too.
    dis += std::fabs(moveSpeed * dt);
    if (dis >= moveDis) {
        dis = 0;
        dir = -dir;
    }
}

}  // namespace game
