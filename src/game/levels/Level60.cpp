/*
 * Takes the hero from the dig through a spring and a cloud to the flight of the knives. Spring
 * ends Player59's dig routine and throws him up; Cloud takes his gravity away, hangs the wheel on
 * the cloud and starts IntoFlyKnifes. That routine watches the motor speed, settles the win once
 * it reaches kFlySpeed and then calls FlyKnifes, which needs the flag found in Start.
 */
#include "game/levels/Level60.h"

#include "engine/core/Contact.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/SceneTween.h"
#include "engine/tween/Tween.h"
#include "game/core/GameState.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace level60 {
constexpr float kThrow = 25;         // the spring's upward speed
constexpr float kKnifeTurn = -3150;  // degrees the flying knives turn to
constexpr float kFlight = 2;         // seconds
constexpr float kWinAfter = 3.5f;    // seconds from the knives' flight to the win
}  // namespace level60

void Player60::Start() {
    Player57::Start();
    flag = Need(kFlag);
}

void Player60::OnTriggerEnter(const engine::Contact& c) {
    Player59::OnTriggerEnter(c);
    Node* tri = c.other;
    if (!tri) return;
    if (tri->name == kSpring.Name()) {
        Spring(tri);
    } else if (tri->name == kCloud.Name()) {
        Cloud(tri);
    }
}

void Player60::Spring(Node* spring) {
    Tool::CloseTri(spring, 0);
    // The state stays at other until IntoFlyKnifes sets it back to playing, and a decided level is
    // left alone.
    if (World* w = world.Get(); w && !w->Decided()) w->SetGState(GameState::other);
    // The dig loop writes the wheel's velocity on every step and would work against the throw.
    StopRoutine("ToDownChennel");
    if (engine::Body* b = rig.Get()) {
        // The dig set this to 0; without it he would rise at a constant speed.
        b->gravityScale = 1;
        b->SetVelocity({0, level60::kThrow});
    }
    NodeRef s(spring);
    Tween::ScaleY(s, 1, 1).SetEase(engine::Ease::OutElastic);
    SoundManager::SoundEffects("spring", 0.1f);
    Tool::ObjDelayDo(spring, 2, [s] {
        if (s) s->Destroy();
    });
}

void Player60::Cloud(Node* cloud) {
    Tool::CloseTri(cloud, 0);
    if (engine::Body* b = rig.Get()) {
        b->gravityScale = 0;
        b->SetVelocity({0, 0});
    }
    if (engine::Body* wb = knifesRig.Get()) wb->SetVelocity({0, 0});
    StartRoutine("IntoFlyKnifes", IntoFlyKnifes());
    // As the cloud's child, the wheel shares its motion once the tween below plays.
    if (knifes) knifes->SetParent(cloud);
    if (World* w = world.Get()) w->isFollow = false;
    if (flag && flag->ChildCount() > 0) flag->Child(0)->SetActive(false);
    if (auto* drift = cloud->GetComponent<engine::SceneTween>()) drift->Play();
}

engine::Routine Player60::IntoFlyKnifes() {
    stopTime = 0;
    // Doubles every motor speed: with minVolSpeed at 200, a normal sound now gives 400.
    speedMul = 2;
    co_await engine::Wait(1);
    World* w = world.Get();
    if (!w || w->Decided()) co_return;
    w->SetGState(GameState::playing);
    while (Enabled()) {
        w = world.Get();
        if (!w || w->Decided()) co_return;
        // Comes before the speed test, so a step in which both hold is lost.
        if (Tool::IsOutScreen(node(), 0.1f, 0.1f)) {
            w->End(EndType::lose, "~是我转的慢~");
            co_return;
        }
        if (MotorSpeed() >= kFlySpeed) {
            // Decided now: whatever the cloud does with him meanwhile, the knives are on their way.
            if (!w->EndAfter(1 + level60::kWinAfter, EndType::win, win_str)) co_return;
            StopVolDo();
            // This is the 1 in the 1 + 3.5 seconds above, so the win falls 3.5 seconds after the
            // knives take off.
            co_await engine::Wait(1);
            FlyKnifes();
            co_return;
        }
        co_await engine::FixedSteps(1);
    }
}

void Player60::FlyKnifes() {
    Node* wheelNode = knifes.Get();
    if (!wheelNode || wheelNode->ChildCount() < 2 || !flag || !world_tr) return;
    const float fx = flag->Position().x, px = node()->Position().x;
    // Both are fetched before either is moved: taking the first out would shift the second to
    // index 0.
    NodeRef knife0(wheelNode->Child(0)), knife1(wheelNode->Child(1));
    for (const NodeRef& k : {knife0, knife1}) {
        k->SetParent(world_tr.Get());
        if (auto* box = k->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    }
    // With the flag at X 40 and the hero at 30, this knife ends at 38.8, while the other goes 8.4
    // to the left of where it starts.
    Tween::MoveX(knife0, fx - 1.2f, level60::kFlight).SetEase(engine::Ease::Linear);
    Tween::Rotate(knife0, level60::kKnifeTurn, level60::kFlight, engine::RotateMode::Literal);
    Tween::MoveX(knife1, -(fx - px - 1.6f), level60::kFlight).SetRelative().SetEase(engine::Ease::OutQuad);
    // The sound marks the end of the 2 second flight, 1.5 seconds before the win.
    Tween::Rotate(knife1, level60::kKnifeTurn, level60::kFlight, engine::RotateMode::Literal).OnComplete([] {
        SoundManager::SoundEffects("de", 0.5f);
    });
    if (World* w = world.Get()) {
        w->isFollow = true;
        w->CamFollow(knife0.Get(), -1);
        // Already decided when the wheel came up to speed; a flight started any other way wins too.
        w->EndAfter(level60::kWinAfter, EndType::win, win_str);
    }
    SoundManager::SoundEffects("shoot1", 0.5f);
}

}  // namespace game
