/*
 * Runs a hero who walks and grabs by voice, and a mouse that reacts to him. The voice handlers set
 * action_state; on physics steps the mouse's four Decide routines read it with the distance
 * between the two and set move_dir, which FixedUpdate turns into movement. A grab opens a short
 * window in which a trigger contact leads to Catch, and GrabOver otherwise settles the loss.
 * Contact with the food leads through FoodOk to Escape. The decisions have to stop before a tween
 * runs the mouse off, or both would move it.
 */
#include "game/levels/Level113.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Contact.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "game/core/Globe.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Log;
using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace level113 {
// Turns drawn seconds into step counts: 0.2 s is 10 steps, 0.5 s is 25.
constexpr float kStep = 0.02f;  // the physics step
constexpr float kWinAfter = 3;
constexpr float kRunTo = 5, kRunFor = 1;
constexpr float kEscapeAfter = 0.1f;
constexpr float kLeapHeight = 0.5f, kLeapFor = 0.5f;
// Range of the extra distance a near decision adds before stopFar may hold again.
constexpr float kMinEscape = 2, kMaxEscape = 6;
// A walking hero far away: the draw that stops it.
constexpr int kFarWalkDraws = 3, kFarWalkStop = 1;
// A still hero far away: towards him, or stop.
constexpr int kFarStopDraws = 2, kFarStopLeft = 0;
// Near a still hero: the one draw that brings it on.
constexpr int kComes = 1;
// Leaves a band without decisions: with playerMoving_dis 5, a walking hero between 5 and 7 away
// changes nothing and the mouse keeps its last direction.
constexpr float kWalkFarMargin = 2;
constexpr const char* kFoodLine = "这还有王法吗!!";
// Same order as Act. StartActs pairs them by index and StopActs stops them by these names, so a
// routine started under another name would keep running.
constexpr std::array<const char*, 4> kActs = {"PlayerMovingFarAction", "PlayerMovingNearAction",
                                              "PlayerStopFarAction", "PlayerStopNearAction"};
}  // namespace level113

// --- the hero

void Player113::Start() {
    Player::Start();
    food = Need(kFood);
    // Taken once, so his walking limit stays put even when the food is later moved.
    if (Node* f = food.Get()) food_x = f->Position().x;
    if (Node* m = Need(kMouse)) mouse = m->GetComponent<Mouse113>();
    if (!mouse) Log::Line("err: no Mouse113 on ", kMouse.path);
    if (World* w = world.Get()) w->isFollow = false;
    autoHeadLook = false;
    // The grab's own head wears his drawn face too.
    if (Tool::HeadFolder() > 0)
        if (Node* h = Need(kGrabHead)) Tool::ChangeSp(h, initSprite);
}

Mouse113* Player113::Mouse() const {
    return mouse.Get();
}

float Player113::MuteDo() {
    if (World* w = world.Get(); !w || w->Decided()) return 1;
    ToBody(kStand.Name());
    action_state = 0;
    return 0;
}

// With the food at x 3 he walks while his own x is at most 2.3. Past that only his sideways speed
// is cleared: action_state keeps its value, so the mouse still sees a walking hero until MuteDo
// sets it to 0.
float Player113::MinVolDo() {
    if (World* w = world.Get(); !w || w->Decided()) return 1;
    if (node()->Position().x <= food_x - kFoodGap) {
        ToBody(kWalk.Name());
        Walk();
        action_state = 1;
    } else if (engine::Body* b = Rig()) {
        // At the food he stops rather than slides on.
        b->SetVelocity({0, b->Velocity().y});
    }
    return 0;
}

float Player113::MaxVolDo() {
    Log::Write("max vol do");
    ToBody(kGrab.Name());
    ToHead(kHeadNull.Name());
    StartRoutine("GrabOver", GrabOver());
    return 2;
}

// Closes the grab. Catch sets pickUpOk during the wait, which ends this routine without a loss.
// The loss delay equals the mouse's run time, so the run can be seen first.
engine::Routine Player113::GrabOver() {
    co_await engine::Wait(kGrabTime);
    if (pickUpOk) co_return;
    World* w = world.Get();
    if (!w || !w->EndAfter(level113::kRunFor, EndType::lose)) co_return;
    ToBody(kStand.Name());
    ToHead(kHeadInit.Name());
    if (Mouse113* m = Mouse()) m->Escape();
}

// The contact must come from a collider below the body node, not merely from the hero. The added
// "_" makes the name comparison fail for later contacts, so one trigger is taken once.
bool Player113::TakeInHands(const engine::Contact& c, engine::NodePath what) {
    Node* tri = c.other;
    const Node* own = c.collider ? c.collider->node() : nullptr;
    if (!tri || tri->name != what.Name() || !own || !body_tr || !own->IsChildOf(body_tr.Get())) return false;
    // Closed: it counts once.
    tri->name += "_";
    return true;
}

void Player113::OnTriggerEnter(const engine::Contact& c) {
    Player::OnTriggerEnter(c);
    if (TakeInHands(c, kMouse)) Catch();
}

// The win has to be accepted by EndAfter before anything changes. pickUpOk then tells the waiting
// GrabOver to leave the result alone.
void Player113::Catch() {
    World* w = world.Get();
    if (!w || !w->EndAfter(level113::kWinAfter, EndType::win, win_str)) return;
    pickUpOk = true;
    ToBody(kOk.Name());
    ToHead(kHeadJump.Name());
    if (Mouse113* m = Mouse()) {
        // A leap or an escape run may still be moving it, and a completed run would report a loss.
        Tween::Kill(m->node());
        m->node()->SetActive(false);
    }
    if (Node* f = food.Get()) f->SetActive(false);
    if (Node* obj = Need(kOkObj)) {
        Tween::ShakePosition(NodeRef(obj), 4, 0.1f, 5, 90, true);
        Tween::ShakeRotation(NodeRef(obj), 4, 45, 10, 90, true);
    }
    if (Node* said = Need(kSaid)) Tool::ShowSaid(said, 2);
    Sound_de("mouse", 0.3f);
}

// --- the mouse

std::string Mouse113::CheckTension(const int& t) {
    // An empty string means the value is accepted; 0 or -2, for example, gets the message.
    if (t == kAlwaysShy || t >= 1) return "";
    return "must be -1 (always shy) or 1 or more, got " + std::to_string(t);
}

// The cast leaves player null for any other kind of hero, and each Decide routine then ends at its
// first check.
void Mouse113::Start() {
    world = Globe::world;
    food = Need(kFood);
    player = engine::Ref<Player113>(dynamic_cast<Player113*>(Globe::player.Get()));
    if (!player) Log::Write("err: the mouse has no Player113 to watch");
    if (Node* f = food.Get()) food_x = f->Position().x;
    sca = node()->LocalScale().x;
    StartRoutine("StartLater", StartLater());
}

// During this wait run is already true and move_dir is 0 by default, so the mouse stands in its
// stop pose.
engine::Routine Mouse113::StartLater() {
    co_await engine::Wait(kStartAfter);
    // A hero already holding the food (the level "other") is watched all the same: only a decided level
    // keeps the mouse still, or it would sit there for good.
    if (World* w = world.Get(); w && !w->Decided()) StartActs();
}

void Mouse113::StartActs() {
    run = true;
    StartRoutine(level113::kActs[0], Decide(Act::movingFar));
    StartRoutine(level113::kActs[1], Decide(Act::movingNear));
    StartRoutine(level113::kActs[2], Decide(Act::stopFar));
    StartRoutine(level113::kActs[3], Decide(Act::stopNear));
}

// Clearing run also stops FixedUpdate from posing and moving the mouse, which leaves its position
// to a tween.
void Mouse113::StopActs() {
    for (const char* name : level113::kActs) StopRoutine(name);
    run = false;
}

// The four start and stop together, so the last one speaks for all.
bool Mouse113::Acting() const {
    return RoutineRunning(level113::kActs[3]);
}

// Remembers the last name so that the children are switched only on a change, not on every step.
void Mouse113::Pose(std::string_view name) {
    if (pose == name) return;
    pose = name;
    Tool::ChooseName(node(), name, -1, "");
}

void Mouse113::FixedUpdate() {
    if (!run) return;
    if (move_dir == 0) {
        Pose(kStop.Name());
        return;
    }
    Pose(kWalk.Name());
    const engine::Vec2 s = node()->LocalScale();
    // The art faces left, so going right needs a negative x scale.
    node()->SetLocalScale({sca * static_cast<float>(-move_dir), s.y});
    const engine::Vec3 p = node()->Position();
    // Speed is per physics step: 0.07 at 50 steps a second is 3.5 units a second.
    node()->SetPosition(engine::Vec3{p.x + speed * static_cast<float>(move_dir), p.y, p.z});
}

// The distance is signed, so a mouse left of the hero counts as near. For a still hero the gap
// between near and far is escape_dis: with 2.1 and a draw of 4, stopFar holds only beyond 6.1.
bool Mouse113::Holds(Act act, float d, bool walking) const {
    switch (act) {
        case Act::movingFar:
            return walking && d > playerMoving_dis + level113::kWalkFarMargin;
        case Act::movingNear:
            return walking && d <= playerMoving_dis;
        case Act::stopFar:
            return !walking && d > playerStop_dis + escape_dis;
        case Act::stopNear:
            return !walking && d <= playerStop_dis;
    }
    return false;
}

// Each act has its own loop and pause, so a change from walking to standing can be answered while
// another act's routine is still pausing. Waiting at the top keeps the continue from spinning
// without a step passing.
engine::Routine Mouse113::Decide(Act act) {
    for (;;) {
        // The checks and the pauses count physics steps: the draws must not depend on the frame rate.
        co_await engine::NextFixedStep{};
        const World* w = world.Get();
        const Player113* p = player.Get();
        if (!w || w->Decided() || !p) co_return;
        const float d = node()->Position().x - p->node()->Position().x;
        if (!Holds(act, d, p->action_state == 1)) continue;
        Decision(act);
        co_await engine::FixedSteps(
            static_cast<int>(std::lround(engine::Random::Float(min_time, max_time) / level113::kStep)));
    }
}

void Mouse113::Decision(Act act) {
    switch (act) {
        case Act::movingFar:
            // Draws 0 to 2: a 1 stops it, the other two send it right.
            move_dir = engine::Random::Int(0, level113::kFarWalkDraws) == level113::kFarWalkStop ? 0 : 1;
            return;
        case Act::movingNear:
            move_dir = 1;
            return;
        case Act::stopFar:
            // The mouse has got far enough away, so the extra distance is dropped until the next
            // near decision.
            escape_dis = 0;
            move_dir = engine::Random::Int(0, level113::kFarStopDraws) == level113::kFarStopLeft ? -1 : 0;
            return;
        case Act::stopNear:
            NearDecision();
            return;
    }
}

// The draw runs from 0 to tension - 1 and only a 1 brings the mouse on: half the time with 2, one
// time in five with 5. A test hero skips the chance.
void Mouse113::NearDecision() {
    if (tension == kAlwaysShy) {
        move_dir = 1;
    } else {
        const int n = tension >= 1 ? engine::Random::Int(0, tension) : 0;
        const Player113* p = player.Get();
        const Node* f = food.Get();
        if (n != level113::kComes && !(p && p->test)) {
            move_dir = 1;
        } else if (f && f->Position().y > node()->Position().y) {
            // Walking must stop, or FixedUpdate would shift the mouse during the leap.
            move_dir = 0;
            Tween::Jump(NodeRef(node()), f->Position().xy(), level113::kLeapHeight, 1, level113::kLeapFor);
        } else {
            move_dir = -1;
        }
    }
    // Drawn whichever way it goes. With playerStop_dis 2.1, a mouse that shies off keeps going
    // until it is more than 4.1 to 8.1 away, as long as he stands still.
    escape_dis = engine::Random::Float(level113::kMinEscape, level113::kMaxEscape);
}

void Mouse113::OnTriggerEnter(const engine::Contact& c) {
    if (c.other && c.other->name == kFood.Name()) FoodOk();
}

// Hangs the food on the mouse, so the run that follows carries it along. The decisions stop now,
// and the run starts after a short pause if the level is still playing.
void Mouse113::FoodOk() {
    Node* f = food.Get();
    if (World* w = world.Get(); !f || !w || w->Decided()) return;
    Pose(kWalk.Name());
    f->SetParent(node());
    // Carried off: neither the mouse nor the hero's hands take it again.
    f->name += "_";
    Globe::strInfo = level113::kFoodLine;
    StopActs();
    StartRoutine("EscapeLater", EscapeLater());
}

engine::Routine Mouse113::EscapeLater() {
    co_await engine::Wait(level113::kEscapeAfter);
    if (World* w = world.Get(); w && w->GState() == GameState::playing) Escape();
}

// Also called straight from GrabOver, so it stops the decisions itself. The callback holds the
// world by reference, not the mouse, and checks it when the run ends.
void Mouse113::Escape() {
    Log::Write("mouse escape");
    StopActs();
    Pose(kWalk.Name());
    node()->SetLocalScale({-sca, sca});
    engine::Ref<World> w = world;
    Tween::MoveX(NodeRef(node()), level113::kRunTo, level113::kRunFor)
        .SetEase(engine::Ease::Linear)
        .OnComplete([w] {
            if (World* ww = w.Get()) ww->End(EndType::lose, "");
        });
}

}  // namespace game
