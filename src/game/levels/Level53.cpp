/*
 * Turns the name of an entered trigger into one scene change: a tween, a hidden parent, a pushed
 * body or a timed routine. OnTriggerEnter picks the change and then renames the trigger, so the
 * name itself records what has fired. CloudDown is the one that waits, so it takes its node as a
 * reference and tests it afterwards.
 */
#include "game/levels/Level53.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/SceneTween.h"
#include "engine/tween/Tween.h"
#include "game/screens/World.h"

namespace game {

using engine::Log;
using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace level53 {
constexpr float kTargetDrop = 7;
constexpr float kTargetTime = 0.5f;
constexpr engine::Vec2 kBarVelocity{2, 0};
constexpr float kCloudAfter = 0.5f;
constexpr float kCameraY = 3;
constexpr float kCameraTime = 0.5f;
}  // namespace level53

void Player53::OnTriggerEnter(const engine::Contact& c) {
    Player::OnTriggerEnter(c);
    Node* tri = c.other;
    if (!tri) return;
    const std::string name = tri->name;
    if (name == "moveTarget_tri") {
        MoveTarget();
    } else if (name == "hide_tri") {
        if (Node* parent = tri->Parent()) parent->SetActive(false);
    } else if (name == "moveBar2") {
        MoveBar(tri);
    } else if (name == "cloudDown_tri") {
        StartRoutine("CloudDown", CloudDown(NodeRef(tri->Parent())));
    } else {
        // Returns before the renaming below, so a node this code does not handle keeps its name.
        return;
    }
    // The node may be gone with its parent, but the name test must not match it again.
    tri->name += "_";
}

void Player53::MoveTarget() {
    // Relative to where it stands: a target at Y 2 ends at -5.
    if (Node* target = Need(kTarget))
        Tween::MoveY(NodeRef(target), -level53::kTargetDrop, level53::kTargetTime).SetRelative();
}

void Player53::MoveBar(Node* bar) {
    Log::Write("moveBar2");
    // Killed first, or the tween would go on placing the bar against the body's velocity.
    if (auto* tw = bar->GetComponent<engine::SceneTween>()) tw->Kill();
    if (auto* b = bar->GetComponent<engine::Body>()) b->SetVelocity(level53::kBarVelocity);
}

engine::Routine Player53::CloudDown(NodeRef cloud) {
    co_await engine::Wait(level53::kCloudAfter);
    engine::Ref<World> w = world;
    engine::Camera* cam = engine::Camera::Main(*scene());
    if (w && cam) {
        // Following rests while the tween owns the camera's Y, and resumes when it completes.
        w->isFollow = false;
        Tween::MoveY(NodeRef(cam->node()), level53::kCameraY, level53::kCameraTime).OnComplete([w] {
            if (w) w->isFollow = true;
        });
    }
    if (!cloud) co_return;
    const auto boxes = cloud->GetComponents<engine::BoxCollider>();
    if (boxes.size() < 2) {
        Log::Line("err: ", cloud->name, " has no second box collider");
        co_return;
    }
    // Chosen by component order; the first box stays as it was.
    boxes[1]->SetEnabled(false);
}

}  // namespace game
