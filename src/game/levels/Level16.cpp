#include "game/levels/Level16.h"

#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tween.h"
#include "game/screens/StrInfo.h"

namespace game {

using engine::Node;

void Player16::Start() {
    Player13::Start();
    if (Node* clouds = Need(kClouds))
        engine::Tween::LocalMoveX(engine::NodeRef(clouds), clouds->LocalPosition().x - 100, 200)
            .SetEase(engine::Ease::Linear);
}

bool Player16::Riding() const {
    return cloud && node()->Parent() == cloud.Get();
}

void Player16::OnTriggerEnter(const engine::Contact& c) {
    Player13::OnTriggerEnter(c);
    Node* tri = c.other;
    if (!tri) return;
    if (tri->name == "slingshot_trigger_") {
        if (Node* cl = cloud.Get()) {
            auto boxes = cl->GetComponents<engine::BoxCollider>();
            for (size_t i = 0; i < boxes.size() && i < 2; ++i) boxes[i]->SetEnabled(false);
            // Only a soft cloud has its line to tell: he fell through it.
            if (auto* line = cl->GetComponent<StrInfo>()) line->SetEnabled(true);
        }
        engine::Log::Write("slingshot box enable=false");
    } else if (tri->name == kCloudTrigger.Name()) {
        Node* cl = cloud.Get();
        if (!cl) return;
        if (engine::Body* b = rig.Get()) b->SetVelocity({0, 0});
        node()->SetParent(cl);
    }
}

void Player16::FixedUpdate() {
    Player13::FixedUpdate();
    Node* cl = cloud.Get();
    if (!cl || node()->Parent() == world_tr.Get()) return;
    // Off the cloud: dropped below it, or jumped up from it (in the air and rising). A hero the cloud kept
    // carrying in mid-air drifted off into the sky with it.
    const engine::Body* b = rig.Get();
    const bool jumpedOff = b && b->Velocity().y > kRising && AtGround() == 0;
    if (node()->Position().y < cl->Position().y || jumpedOff) node()->SetParent(world_tr.Get());
}

}  // namespace game
