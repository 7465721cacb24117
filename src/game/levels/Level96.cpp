/*
 * Combines a bird that drops things, a trap, collapsing steps and a long closing scene. The steps
 * switch on the trigger that starts the scene. Entering that trigger books the win with the world
 * first and then plays the scene as a routine of timed waits, so the two lengths have to agree.
 * The bird runs on its own from the start and stops once the level is decided.
 */
#include "game/levels/Level96.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Contact.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace level96 {
constexpr float kBirdFirst = 5;
constexpr float kOverHim = 0.1f;
// Also the least time between two droppings, since BirdPoop waits it out before looking again.
constexpr float kDroppingLife = 3;
// The closing scene, step by step.
constexpr float kTalk = 9, kWalkOff = 3, kAfterWalk = 2, kDark = 0.6f, kDarkIn = 1, kSad = 3, kPan = 2,
                kPanned = 2.5f, kCallBubble = 0.36f, kPanBack = 1, kLight = 0.5f, kLit = 1, kGlad = 2;
constexpr float kWalkOffBy = 6;
constexpr float kSaidTime = 2;
constexpr float kSeeHerFrom = 2;  // the camera stops this far left of her
constexpr float kPlankDrop = 1.1f, kPlankFall = 0.5f, kPlankTurn = 25;
}  // namespace level96

void Player96::Start() {
    Player95::Start();
    // Kept: entering it closes it, and with it its name.
    closing = Need(kSaids1);
    StartRoutine("BirdPoop", BirdPoop());
}

void Player96::OnTriggerEnter(const engine::Contact& c) {
    Player95::OnTriggerEnter(c);
    Node* tri = c.other;
    if (!tri) return;
    const std::string name = tri->name;  // closing it renames it
    engine::Log::Line("tri obj=", name);
    if (name != kTrap && name != kSteps && name != kClosing) return;
    Tool::CloseTri(tri, 0);
    if (name == kTrap) {
        FallDown();
    } else if (name == kSteps) {
        GiveWay(tri);
    } else {
        StartWinAn();
    }
}

void Player96::GiveWay(Node* steps) {
    float turn = level96::kPlankTurn;
    for (auto* box : steps->GetComponentsInChildren<engine::BoxCollider>(true)) {
        // A box on the steps node itself belongs to the trigger and is no plank.
        if (box->node() == steps) continue;
        box->SetEnabled(false);
        // Down the planks go, with him.
        NodeRef plank(box->node());
        Tween::MoveY(plank, -level96::kPlankDrop, level96::kPlankFall)
            .SetRelative()
            .SetEase(engine::Ease::InQuad);
        Tween::Rotate(plank, turn, level96::kPlankFall);
        // Planks tip by turns: 25, -25, 25 degrees.
        turn = -turn;
    }
    Tool::SetActive(closing.Get(), true);
}

engine::Routine Player96::BirdPoop() {
    NodeRef bird(Need(kBird));
    co_await engine::Wait(level96::kBirdFirst);
    for (;;) {
        World* w = world.Get();
        if (!w || w->Decided() || !bird) co_return;
        // Only on a hero who can get away: none in the intro or while he talks.
        if (w->GState() == GameState::playing && bird->ChildCount() > 0 &&
            std::fabs(bird->Position().x - node()->Position().x) <= level96::kOverHim) {
            engine::Log::Write("poop");
            Node* t = bird->Child(0);
            // Put under the world and not under the bird, so it does not fly along; its place is
            // copied over for that reason.
            Node* drop = scene()->Instantiate(*t, world_tr.Get());
            if (drop) {
                drop->SetPosition(t->Position());
                drop->SetActive(true);
                NodeRef d(drop);
                co_await engine::Wait(level96::kDroppingLife);
                if (d) d->Destroy();
                // Looks again at once. Without a copy the step wait below is taken instead, so the
                // loop cannot spin.
                continue;
            }
        }
        co_await engine::NextFixedStep{};
    }
}

float Player96::WinAnTime() const {
    const Node* calls = Need(kSaids2);
    const float n = calls ? static_cast<float>(calls->ChildCount()) : 0;
    // Without bubbles this is 9 + 2 + 3 + 2.5 + 1 + 1 + 2 = 20.5 s; ten bubbles add 3.6. The terms
    // match the waits in WinAn, except kGlad, which is the time left after its last step.
    // kWalkOff, kPan and the screen times run inside those waits and are not added. A wait added
    // to WinAn needs a term here.
    return level96::kTalk + level96::kAfterWalk + level96::kSad + level96::kPanned +
           n * level96::kCallBubble + level96::kPanBack + level96::kLit + level96::kGlad;
}

void Player96::StartWinAn() {
    World* w = world.Get();
    // Booked before the scene plays: should WinAn break off on a missing node, the win is already
    // under way.
    if (!w || !w->EndAfter(WinAnTime(), EndType::win, win_str)) return;
    // She is won: the distance rule and the watching are over.
    StopRoutine("Win_Lost");
    // Win_Lost has to be stopped by now: WinAn puts her in the watch pose, which Iswatch reads as
    // watching.
    StartRoutine("WinAn", WinAn());
}

engine::Routine Player96::WinAn() {
    NodeRef g = girl;
    // She turns round to him, and away again as she goes.
    Tool::ChooseName(g.Get(), kGirlWatch.Name(), -1, "");
    Tool::ShowSaids(closing.Get(), level96::kSaidTime);
    co_await engine::Wait(level96::kTalk);
    NodeRef sign(Need(kPtSign));
    if (!g || !sign) co_return;
    Tool::ChooseName(g.Get(), kGirlStand.Name(), -1, "");
    // She walks for 3 s and then jumps to the sign. The darkening starts at 2 s and takes 1 s, and
    // the camera leaves at 5 s, so she is in place when her X is read for the pan.
    Tween::MoveX(g, level96::kWalkOffBy, level96::kWalkOff).SetRelative().OnComplete([g, sign] {
        if (g && sign) g->SetPosition(sign->Position().xy());
    });
    co_await engine::Wait(level96::kAfterWalk);
    World* w = world.Get();
    if (!w) co_return;
    ToHead("die");
    SoundManager::SoundEffects("deng", 0.5f);
    w->Screen(level96::kDark, level96::kDarkIn, false);
    co_await engine::Wait(level96::kSad);
    auto* cam = engine::Camera::Main(*scene());
    NodeRef camTr(cam ? cam->node() : nullptr);
    if (!camTr || !g) co_return;
    w = world.Get();
    if (w) w->isFollow = false;
    // Kept for the way back. With her at 20 the camera goes to 18 and later returns to this X.
    const float camX = camTr->Position().x;
    Tween::MoveX(camTr, g->Position().x - level96::kSeeHerFrom, level96::kPan);
    co_await engine::Wait(level96::kPanned);
    if (!g) co_return;
    Tool::ChooseName(g.Get(), kGirlCall.Name(), -1, "");
    Node* calls = Need(kSaids2);
    Tool::ShowSaids(calls, level96::kCallBubble);
    SoundManager::SoundEffects("wyna", 1);
    co_await engine::Wait(level96::kCallBubble * static_cast<float>(calls ? calls->ChildCount() : 0));
    if (camTr) Tween::MoveX(camTr, camX, level96::kPanBack);
    co_await engine::Wait(level96::kPanBack);
    if ((w = world.Get())) w->Screen(0, level96::kLight, false);
    co_await engine::Wait(level96::kLit);
    ToHead("jump");
    SoundManager::SoundEffects("sheepCall", 0.5f);
}

}  // namespace game
