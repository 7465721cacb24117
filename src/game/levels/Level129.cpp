/*
 * Carries the hero from an optional intro to the office door. Flash plays the story or lets
 * BeginFlash skip it, and both ways lead to IntoGame, which resets him and sets the state to
 * playing. From then on a voice makes him walk, until either the office trigger leads through
 * Office and ToBulidDo to a win, or a Bucket129 touches the ground and asks for a loss. Both
 * outcomes go through the world's EndAfter, and whoever it refuses does nothing more.
 */
#include "game/levels/Level129.h"

#include "engine/core/Contact.h"
#include "engine/physics/Body.h"
#include "engine/physics/HingeJoint.h"
#include "game/core/GameState.h"
#include "game/core/Globe.h"
#include "game/core/Rms.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;

namespace level129 {
constexpr float kSpeed = 3, kStepPause = 0.1f;
constexpr float kDropAfter = 2, kLandAfter = 1, kMovesAfter = 1;
// His moves once he has landed: two quick ones with a shout each, four slow ones, and a last.
constexpr float kQuickMove = 0.5f, kSlowMove = 2, kLastMove = 1;
constexpr float kSaids1After = 6, kIntoAfter = 1;
constexpr float kInAfter = 1, kWinAfter = 1, kDoorShield = 0.5f;
}  // namespace level129

void Player129::Start() {
    Player::Start();
    // Kept from the start: its path runs through the office, and CloseTrigger renames that trigger
    // when he gets there, so a later search by path would look for a name that is gone.
    door = Need(kDoor);
    Node* w = Need(kWalk);
    walk_fani = w ? w->GetComponent<FrameAnimation>() : nullptr;
    // His face stays his own: his feet no longer decide it.
    autoHeadLook = false;
    // Up the slope he walks along it.
    groundAngEnalbe = true;
    StartRoutine("Flash", Flash());
}

// The record is asked before showFlash, so that call is made even when showFlash forces the intro.
// IntoGame is virtual, so a skipped intro starts play in the derived level's own way. Without a
// world it returns false and play does not begin.
bool Player129::BeginFlash(const char* record, bool help) {
    World* w = world.Get();
    if (!w) return false;
    if (!Rms::GetSetRecond(record) && !showFlash) {
        if (help) w->ShowHelpStr(2);
        IntoGame();
        return false;
    }
    w->isFollow = false;
    w->SetGState(GameState::flash);
    return true;
}

engine::Routine Player129::Flash() {
    if (!BeginFlash("flash_129", true)) co_return;
    Tool::ShowSaid(Need(kSaid), kSaidTime);
    co_await engine::Wait(level129::kDropAfter);
    node()->SetPosition(kDropAt);
    co_await engine::Wait(level129::kLandAfter);
    SoundManager::SoundEffects("pa", 0.5f);
    co_await engine::Wait(level129::kMovesAfter);
    for (const char* move : {"body0", "body1"}) {
        ToBody(move);
        SoundManager::SoundEffects("gongfu", 0.5f);
        co_await engine::Wait(level129::kQuickMove);
    }
    for (const char* move : {"body2", "body3", "body4", "body5"}) {
        ToBody(move);
        co_await engine::Wait(level129::kSlowMove);
    }
    ToBody("body6");
    co_await engine::Wait(level129::kLastMove);
    Tool::ShowSaids(Need(kSaids), kSaidTime);
    // A fixed wait, room for three bubbles at 2 seconds each; CloseIntro counts its bubbles
    // instead, so adding some to saids means raising this.
    co_await engine::Wait(level129::kSaids1After);
    co_await CloseIntro();
}

engine::Routine Player129::CloseIntro() {
    Node* saids1 = Need(kSaids1);
    Tool::ShowSaids(saids1, kSaidTime);
    co_await engine::Wait(SaidsTime(saids1));
    World* w = world.Get();
    if (!w || w->Decided()) co_return;
    w->Screen(1, 1, true);
    co_await engine::Wait(level129::kIntoAfter);
    if ((w = world.Get()) && !w->Decided()) IntoGame();
}

// Three bubbles give 6 seconds; a missing node gives 0, and the intro simply goes on.
float Player129::SaidsTime(const Node* saids) {
    return saids ? kSaidTime * static_cast<float>(saids->ChildCount()) : 0;
}

void Player129::IntoGame() {
    World* w = world.Get();
    if (!w) return;
    w->SetGState(GameState::playing);
    Tool::SetActive(Need(kShitMan), false);
    node()->SetPosition(kPlayAt);
    node()->SetRotation(0);
    // The intro drops him from a height, and any speed or spin left from that would carry on into
    // play.
    if (engine::Body* b = rig.Get()) {
        b->SetVelocity({0, 0});
        b->SetAngularVelocity(0);
    }
    w->isFollow = true;
    w->CamFollow(node(), -1);
    ToBody(kWalk.Name());
    StopWalkAnim();
}

void Player129::StopWalkAnim() {
    if (FrameAnimation* a = walk_fani.Get()) a->isRun = false;
}

float Player129::WalkOn(int dir) {
    if (FrameAnimation* a = walk_fani.Get()) a->isRun = true;
    // The sign carries the direction: dir 1 gives 3, dir -1 gives -3.
    walkSpeed = level129::kSpeed * static_cast<float>(dir);
    Walk();
    return level129::kStepPause;
}

float Player129::MuteDo() {
    StopWalkAnim();
    return 0;
}

float Player129::MinVolDo() {
    return WalkOn(1);
}

bool Player129::CloseTrigger(const engine::Contact& c, std::string_view name) {
    if (!c.other || c.other->name != name) return false;
    // "office" becomes "office_", so the comparison above fails the next time he enters.
    c.other->name += "_";
    return true;
}

void Player129::OnTriggerEnter(const engine::Contact& c) {
    Player::OnTriggerEnter(c);
    if (CloseTrigger(c, kOffice.Name())) StartRoutine("Office", Office());
}

engine::Routine Player129::Office() {
    co_await engine::Wait(level129::kInAfter);
    // Play goes on during the wait, so the state is read again: if it is no longer playing,
    // reaching the door counts for nothing.
    World* w = world.Get();
    if (w && w->GState() == GameState::playing) ToBulidDo();
}

void Player129::ToBulidDo() {
    World* w = world.Get();
    // The win is lodged before anything is shown; if it is refused, the door stays shut and he
    // stays in sight.
    if (!w || !w->EndAfter(level129::kWinAfter, EndType::win, win_str)) return;
    StopWalkAnim();
    OpenDoor(true, true);
}

void Player129::OpenDoor(bool b, bool hidePlayer) {
    Tool::SetActive(door.Get(), !b);
    Sound_shield("door1", level129::kDoorShield);
    node()->SetActive(!hidePlayer);
}

// --- Bucket129

void Bucket129::Start() {
    joint = node()->GetComponent<engine::HingeJoint>();
    player = dynamic_cast<Player129*>(Globe::player.Get());
    world = Globe::world.Get();
}

void Bucket129::OnContactEnter(const engine::Contact& c) {
    World* w = world.Get();
    // Before play (the intro's drop) and once the outcome is decided, the ground is just ground.
    if (!c.other || c.other->name != "ground" || !w || w->GState() != GameState::playing) return;
    // Asked before the bucket comes loose, so a refused loss leaves it hanging and makes no sound.
    if (!w->EndAfter(kLoseAfter, EndType::lose)) return;
    if (engine::HingeJoint* j = joint.Get()) j->connectedBody = {};
    SoundManager::SoundEffects("pa", 0.5f);
    if (Player129* p = player.Get()) p->StopWalkAnim();
}

}  // namespace game
