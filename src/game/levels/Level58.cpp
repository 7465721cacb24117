/*
 * Moves scene pieces for two switches and runs the hero's passage through the channel. Entering
 * the limit trigger starts ToChennel, which on every physics step reads the motor speed the voice
 * has set through Player57 and turns it into the wheel body's velocity. It also changes Player57's
 * stopAng and stopTime, which shape how the voice handlers act meanwhile.
 */
#include "game/levels/Level58.h"

#include "engine/base/Log.h"
#include "engine/core/Contact.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace level58 {
constexpr float kLiftTo = -1;  // where "switch" lifts moveGround (world Y)
constexpr float kGoalTo = 40;  // where "switch1" sends the goal (world X)
}  // namespace level58

void Player58::SwitchDo(const std::string& switch_name) {
    if (switch_name == "switch") {
        if (Node* g = Need(kMoveGround)) Tween::MoveY(NodeRef(g), level58::kLiftTo, 1);
    } else if (switch_name == "switch1") {
        if (Node* t = Need(kTarget))
            Tween::MoveX(NodeRef(t), level58::kGoalTo, 1).SetEase(engine::Ease::Linear);
        SoundManager::SoundEffects("move", 0.5f);
    }
}

void Player58::OnTriggerEnter(const engine::Contact& c) {
    Player57::OnTriggerEnter(c);
    if (!c.other || c.other->name != kLimitTri.Name()) return;
    Tool::CloseTri(c.other, 0);
    StartRoutine("ToChennel", ToChennel());
}

void Player58::SetChennelColor() {
    Node* chennel = Need(kChennel);
    const auto* cam = engine::Camera::Main(*scene());
    if (!chennel || !cam) return;
    for (int i = 0; i < chennel->ChildCount(); ++i)
        if (auto* r = chennel->Child(i)->GetComponent<engine::SpriteRenderer>())
            r->color = cam->backgroundColor;
}

engine::Routine Player58::ToChennel() {
    stopAng = 0;
    // With no rest after a sound, a voice that drops is felt at once.
    stopTime = 0;
    SetChennelColor();
    if (Node* pass = Need(kPassGround))
        if (auto* box = pass->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    NodeRef chennel(Need(kChennel));
    int slow = 0;
    while (Enabled()) {
        const float x = node()->Position().x;
        // Tested before the speed, so a hero already past the end cannot be lost for slowness.
        if (x > kChennelEnd) {
            stopAng = -90;
            stopTime = 1;
            co_return;
        }
        const float s = MotorSpeed();
        engine::Log::Line("av=", s);
        engine::Body* wb = knifesRig.Get();
        if (s >= kDrillSpeed) {
            // Only slow steps in a row count: 199 of them followed by one fast step start again
            // from 0.
            slow = 0;
            // With minVolSpeed at 200, a motor of 600 pushes at 3 units a second and 1200 at 6.
            if (wb) wb->SetVelocity({s / static_cast<float>(minVolSpeed), 0});
        } else {
            if (wb) wb->SetVelocity({0, 0});
            // Short of kChennelStart a slow wheel stands still, but the count does not grow.
            if (x > kChennelStart) ++slow;
        }
        // The channel keeps its own Y and takes the hero's X each step, so the hole travels with
        // him.
        if (chennel) chennel->SetPosition(engine::Vec3{x, chennel->Position().y, 0.2f});
        if (slow >= kSlowSteps) {
            SetWheelSpeed(0);
            if (wb) wb->SetVelocity({0, 0});
            StopVolDo();
            if (World* w = world.Get()) w->End(EndType::lose, "~对不起，是我太慢~");
            co_return;
        }
        co_await engine::FixedSteps(1);
    }
}

}  // namespace game
