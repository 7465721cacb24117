/*
 * Sends men to beat the hero until enough seconds have passed since the first blow, then plays his
 * surrender. StartGame sends them at random intervals, and each man strikes when his walk is done,
 * which raises hitNo and with it the blood and the clock in StartGame. The gun is open throughout,
 * but here holding fire wins and a shot loses.
 */
#include "game/levels/Level92.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;
using engine::Wait;

namespace level92 {
constexpr float kBloodGrows = 0.05f;
constexpr float kComeFor = 2;

void Pose(Node* man, std::string_view pose) {
    Tool::ChooseName(man, pose, -1, "");
}
}  // namespace level92

engine::Routine Player92::StartGame() {
    open_gun = true;
    hitMans = Need(kHitMans);
    saids3 = Need(kSaids3);
    blood = Need(kBlood);
    hitNo = 0;
    SetBloodSize(0.1f);
    // The beating's seconds count from the first blow.
    int b = 0;
    for (;;) {
        const int s = engine::Random::Int(1, 3);
        // The pause is added before it is waited out: with endTime 2, drawing a 2 after the first
        // blow ends the loop at once.
        if (hitNo > 0) b += s;
        if (static_cast<float>(b) >= endTime) break;
        SendMan();
        co_await Wait(s);
    }
    co_await GiveUp();
}

void Player92::SendMan() {
    Node* men = hitMans.Get();
    const Node* bubbles = saids3.Get();
    Node* templ = Need(kTemplate);
    // No more men than they have lines; a shot man leaves room for another.
    if (!men || !bubbles || !templ || men->ChildCount() >= bubbles->ChildCount()) return;
    Node* man = scene()->Instantiate(*templ, men);
    man->name = "hitMan";
    man->SetActive(true);
    engine::Ref<Player92> self(this);
    NodeRef ref(man);
    // Each man stops somewhere between -1 and -0.5, so they do not all stand on one spot.
    Tween::MoveX(ref, engine::Random::Float(0, 0.5f) - 1, level92::kComeFor).OnComplete([self, ref] {
        if (self && ref) self->Strikes(ref.Get());
    });
}

void Player92::Strikes(Node* man) {
    level92::Pose(man, "hit");
    Tool::SetActive(blood.Get(), true);
    // Once more men have come than there are lines, the newcomer says nothing.
    Tool::ChooseName(saids3.Get(), "said" + std::to_string(hitNo), 2, "");
    // Raised after the bubble is chosen, so the first man says "said0".
    ++hitNo;
    // From 0.1 the first blow makes it 0.15, the second 0.2.
    SetBloodSize(bloodSize + level92::kBloodGrows);
}

void Player92::SetBloodSize(float size) {
    bloodSize = size;
    if (Node* b = blood.Get())
        if (auto* ps = b->GetComponent<engine::ParticleSystem>()) ps->startSize = size;
}

engine::Routine Player92::GiveUp() {
    World* w = world.Get();
    if (!w || w->Decided()) co_return;
    w->SetGState(GameState::end);
    if (smoke) Tween::MoveY(smoke, -3, 0.5f);
    co_await Wait(1.5);
    if (Node* gun = Need(kStandGun)) Tween::LocalRotate(gun, -90, 0.5f);
    co_await Wait(1.5);
    ToBody("kneel");
    ToHead("die");
    co_await Wait(1.5);
    // Asked only now, so one shot during the beating costs the level even after he has knelt.
    if (shooted) {
        if ((w = world.Get())) w->End(EndType::lose, "");
        co_return;
    }
    SetBloodSize(0);
    if (Node* men = hitMans.Get()) {
        for (int i = 0; i < men->ChildCount(); ++i) {
            Node* man = men->Child(i);
            // Spreads the men into a row: the first stays, the second moves 1 to the right, the
            // third 2.
            man->Translate({static_cast<float>(i), 0}, engine::Space::World);
            level92::Pose(man, "stand");
        }
    }
    Tool::ShowSaids(Need(kSaids1), 2);
    co_await Wait(6);
    if (Node* men = hitMans.Get())
        for (int i = 0; i < men->ChildCount(); ++i) level92::Pose(men->Child(i), "kneel");
    co_await Wait(2);
    Win();
}

}  // namespace game
