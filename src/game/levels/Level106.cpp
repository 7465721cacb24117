/*
 * Moves the goose on request and reacts to the triggers it meets. Player105 calls Walk and Jump
 * from its voice callbacks, and both act only if AtGround finds ground; Player105 also asks
 * AtGround before the goose is picked up. Each jump starts a JumpCheck that can lose the level
 * through World, as can the fall trigger.
 */
#include "game/levels/Level106.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Contact.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/GameState.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;

namespace level106 {
constexpr float kFeetApart = 0.3f, kRay = 0.7f;
// A jump at 65 degrees above the horizontal, to the right.
constexpr float kJumpCos = 0.42261824f, kJumpSin = 0.9063078f;
constexpr float kCamDown = -3, kCamDownTime = 1;
}  // namespace level106

void Goose106::Start() {
    rig = node()->GetComponent<engine::Body>();
    if (!rig) engine::Log::Line("err: the goose has no body");
    if (Node* w = Need(kWorld)) world = w->GetComponent<World>();
}

bool Goose106::AtGround() {
    const engine::Vec2 p = node()->Position().xy();
    const engine::Ray rays[2] = {{{p.x - level106::kFeetApart, p.y}, {0, -1}, level106::kRay},
                                 {{p.x + level106::kFeetApart, p.y}, {0, -1}, level106::kRay}};
    const auto hits = engine::Physics::Raycasts(*scene(), rays, engine::Layers::Mask({"Ground"}));
    return hits[0] || hits[1];
}

void Goose106::Walk() {
    if (engine::Body* b = rig.Get(); b && AtGround()) b->SetVelocity({kWalkSpeed, 0});
}

void Goose106::Jump(float speed) {
    engine::Body* b = rig.Get();
    if (!b || !AtGround()) return;
    // For a speed of 6 this gives about 2.5 to the right and 5.4 up.
    b->SetVelocity({speed * level106::kJumpCos, speed * level106::kJumpSin});
    StartRoutine(JumpCheck(node()->Position().x));
}

engine::Routine Goose106::JumpCheck(float x0) {
    co_await engine::Wait(1);
    World* w = world.Get();
    // Only a jump that is still the level's business: not once it is decided, or between phases.
    if (!w || w->GState() != GameState::playing) co_return;
    // The distance is signed, so a jump that ends further left loses as well.
    if (node()->Position().x - x0 < kStuck) w->End(EndType::lose, "");
}

void Goose106::OnTriggerEnter(const engine::Contact& c) {
    Node* tri = c.other;
    if (!tri) return;
    if (tri->tag == "groundDown") {
        tri->SetActive(false);
    } else if (tri->name == kCamDown.Name()) {
        Tool::CloseTri(tri, 0);
        // Relative to where the camera is: from y 1 it sinks to -2 within a second.
        if (engine::Camera* cam = engine::Camera::Main(*scene()))
            engine::Tween::MoveY(engine::NodeRef(cam->node()), level106::kCamDown, level106::kCamDownTime)
                .SetRelative();
    } else if (tri->name == kFreeTurn.Name()) {
        Tool::CloseTri(tri, 0);
        // From here on the body can tilt, which is what the upright test in Player105 looks for.
        if (engine::Body* b = rig.Get()) b->freezeRotation = false;
    } else if (tri->name == kDownDie.Name()) {
        Tool::CloseTri(tri, 0);
        if (World* w = world.Get()) w->End(EndType::lose, "");
    }
}

}  // namespace game
