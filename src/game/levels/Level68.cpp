/*
 * Runs the hazards of a road and the wheel animation of a hint. Player68 passes each trigger to
 * Player65 first, then picks the hazard by the trigger's name: a lid that vanishes after a delay,
 * a floor that sinks by tween, or a tortoise moved by a routine. The floor and the tortoise, which
 * can lose the level, look at its state again before they do so. Tip68 answers its cue triggers by
 * replacing the wheels' tweens.
 */
#include "game/levels/Level68.h"

#include "engine/base/Log.h"
#include "engine/core/Contact.h"
#include "engine/core/Math.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "game/core/GameState.h"
#include "game/core/Globe.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/hero/FrameAnimation.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;

namespace level68 {
constexpr float kTrapAfter = 0.7f;  // the lid holds this long after he is on it
constexpr float kSunkY = -5;
constexpr float kSinkTime = 3;
constexpr float kStep = 0.1f;  // the tortoise looks again
constexpr float kTortoiseSpeed = 1;
constexpr float kTurnPastFlag = 5;  // beyond the flag by this, the tortoise turns back
constexpr float kCarNear = 3;       // the car this close behind, it walks away
constexpr float kRunOver = 2;
constexpr engine::Vec2 kFlat{0.8f, 0.3f};
constexpr float kLoseAfter = 2;
constexpr const char* kRunOverLine = "对不起，王八~~";
}  // namespace level68

void Player68::Start() {
    Player65::Start();
    if (Node* t = Need(kTortoise)) tor_rig = t->GetComponent<engine::Body>();
}

void Player68::OnTriggerEnter(const engine::Contact& c) {
    Player65::OnTriggerEnter(c);
    Node* tri = c.other;
    if (!tri) return;
    if (tri->name == kTrapTri.Name()) {
        tri->name += "_";
        // The lid is looked up beside its trigger, under the same parent, so each trigger drops
        // its own. It is held as a NodeRef because it is used only when the delay has run out.
        NodeRef trap(tri->Parent() ? tri->Parent()->Find(kTrap.path) : nullptr);
        Tool::Delay_do([trap] { Tool::SetActive(trap.Get(), false); }, level68::kTrapAfter);
    } else if (tri->name == kTorTri.Name()) {
        StartRoutine("TortoiseAn", TortoiseAn());
        Tool::CloseTri(tri, 0);
    } else if (tri->name == kDown0Tri.Name()) {
        // The whole velocity counts, its vertical part included: 11 across and 5 down make about
        // 12.1, which passes kSinkSpeed. Without a body v is 0 and the floor sinks.
        const float v = rig ? rig->Velocity().Length() : 0;
        engine::Log::Line("v=", v);
        Tool::CloseTri(tri, 0);
        if (v < kSinkSpeed) Sink(tri->Parent());
    }
}

void Player68::Sink(Node* floor) {
    if (!floor) return;
    engine::Ref<World> w = world;
    engine::Tween::MoveY(NodeRef(floor), level68::kSunkY, level68::kSinkTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([w] {
            // The level may have been decided during the three seconds of sinking, so the loss
            // counts only while it is still being played.
            if (World* wd = w.Get(); wd && wd->GState() == GameState::playing) wd->End(EndType::lose, "");
        });
}

engine::Routine Player68::TortoiseAn() {
    Node* flag = Need(kFlag);
    Node* tortoise = Need(kTortoise);
    if (!flag || !tortoise) co_return;
    const float turnX = flag->Position().x + level68::kTurnPastFlag;
    // Both the facing and the way it walks: the velocity is -d, so 1 goes left to meet the car and
    // -1 goes right, away from it.
    float d = 1;
    for (;;) {
        co_await engine::Wait(level68::kStep);
        World* w = world.Get();
        engine::Body* rigT = tor_rig.Get();
        Node* car = car_body.Get();
        if (!w || w->Decided() || !rigT || !car) co_return;
        const float x = rigT->Position().x;
        // The difference is signed, so a car that has already passed the tortoise also counts as
        // near. At 52 it flees a car at 50 as well as one at 55.
        if (x - car->Position().x < level68::kCarNear) {
            d = -1;
            if (Tool::IsCollision(car, tortoise, level68::kRunOver)) {
                tortoise->SetLocalScale(level68::kFlat);
                if (auto* anim = tortoise->GetComponent<FrameAnimation>()) anim->isRun = false;
                rigT->SetVelocity({0, 0});
                SoundManager::SoundEffects("pa", 0.5f);
                w->EndAfter(level68::kLoseAfter, EndType::lose, level68::kRunOverLine);
                // Another pass would undo the flattened scale and set it walking again.
                co_return;
            }
        }
        // Comes after the test for the car, so beyond turnX it turns back even with the car close
        // behind.
        if (x > turnX) d = 1;
        tortoise->SetLocalScale({d, 1});
        rigT->SetVelocity({-d * level68::kTortoiseSpeed, 0});
    }
}

void Tip68::Start() {
    Tips::Start();
    l_wheel = Need(kLWheel);
    r_wheel = Need(kRWheel);
    // About 254 degrees a second, at an even pace. The OutSine turns started by the first two cues
    // begin fast and run down to a stop instead.
    Rot_wheel(-4320, 17, engine::Ease::Linear);
}

void Tip68::Rot_wheel(float ang, float t, engine::Ease ease) {
    for (const NodeRef& w : {l_wheel, r_wheel}) {
        if (!w) continue;
        // The old turn has to go first, or two turns would drive the same wheel at once.
        engine::Tween::Kill(w);
        engine::Tween::LocalRotate(w, ang, t, engine::RotateMode::Add).SetEase(ease);
    }
}

void Tip68::OnTriggerEnter(const engine::Contact& c) {
    Node* tri = c.other;
    if (!tri) return;
    if (tri->name == kRot1.Name()) {
        Rot_wheel(-3600, 10, engine::Ease::OutSine);
    } else if (tri->name == kRot2.Name()) {
        Rot_wheel(-4320, 10, engine::Ease::OutSine);
        engine::Log::Write("rot2");
    } else if (tri->name == kRot3.Name()) {
        Rot_wheel(-3600, 20, engine::Ease::Linear);
        engine::Log::Write("rot3");
    } else {
        return;
    }
    // Reached only for the three cues; the else branch returns so that other triggers are left as
    // they are.
    Tool::CloseTri(tri, 1);
}

}  // namespace game
