/*
 * Plays the level in two phases, with forPlayer deciding whether the voice callbacks move the hero
 * or the goose. At first GooseWalk follows the hero and can end in Catch; touching the bowl calls
 * ChangeToGoose, which hands over the voice, sends the camera across and starts GooseCall and
 * GooseDie_Win. The latter watches each physics step for a fall or for the goose arriving, which
 * leads to PickUp. The routines look at World's state again after their waits, since a result may
 * have come meanwhile. Tip105 is the separate hint, led by scene triggers.
 */
#include "game/levels/Level105.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Contact.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tween.h"
#include "game/core/GameState.h"
#include "game/core/Rms.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/levels/Level106.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace level105 {
constexpr float kWalkSpeed = 2;
constexpr float kGooseStep = 0.04f;  // each physics step while it walks after him: 2 units a second
constexpr float kBubble = 2;
// The trousers: five pulls of 0.3 s; the loss shows when the last ends.
constexpr float kPull = 0.3f;
constexpr int kPulls = 5;
constexpr float kAttackFrom = 1.75f;  // left of him
constexpr float kCamAfter = 0.5f, kCamMove = 1, kCamRightOfGoose = 1;
constexpr float kFallShown = 0.5f;
constexpr float kToArms = 1, kWinAfterArms = 1.5f;
}  // namespace level105

void Player105::Start() {
    Player::Start();
    goose = Need(kGoose);
    if (goose) {
        goose_rig = goose->GetComponent<engine::Body>();
        goose_scr = goose->GetComponent<Goose106>();
        if (!goose_scr) engine::Log::Write("err: the goose has no Goose106");
    }
    autoHeadLook = false;
    walkSpeed = level105::kWalkSpeed;
    Node* saids = Need(kSaids);
    if (saids && Rms::GetRecord(said_key, -1) == -1) {
        // Recorded before the bubbles are shown, so a retry begun halfway through them sends the
        // goose out at once.
        Rms::Record(said_key, 1);
        engine::Ref<Player105> me(this);
        // The bubbles first; the goose sets out after the last.
        Tool::ShowSaids(saids, level105::kBubble, [me] {
            if (me) me->StartRoutine("GooseWalk", me->GooseWalk());
        });
    } else {
        StartRoutine("GooseWalk", GooseWalk());
    }
}

bool Player105::Playing() const {
    const World* w = world.Get();
    return w && w->GState() == GameState::playing;
}

bool Player105::GooseNear() const {
    const Node* g = goose.Get();
    // The difference is signed: hero at 10 and goose at 8.6 gives 1.4, which is near; a goose at
    // 12 gives -2, also near. A missing goose is never near.
    return g && node()->Position().x - g->Position().x < kReach;
}

void Player105::GoosePose(const char* pose) {
    Tool::ChooseName(goose.Get(), pose, -1, "");
}

float Player105::MuteDo() {
    if (forPlayer) {
        ToHead("init");
        ToBody("stand");
    } else {
        // GooseCall reads this flag: the goose only honks after it has been left standing.
        goose_move = false;
        GoosePose("stand");
    }
    return 0;
}

float Player105::MinVolDo() {
    if (!Playing()) return 0;
    if (forPlayer) {
        Walk();
        ToBody("walk");
    } else {
        goose_move = true;
        // Goose106 ignores this while the goose is off the ground, though the pose still changes
        // to walking.
        if (Goose106* g = goose_scr.Get()) g->Walk();
        GoosePose("walk");
    }
    return 0;
}

float Player105::MaxVolDo() {
    if (!Playing()) return 1;
    if (forPlayer) {
        // The check is started only if Jump returns true, and measures from where he is at that
        // moment.
        if (Jump(kJumpSpeed, true)) StartRoutine(JumpCheck(node()->Position().x));
        ToBody("jump");
    } else {
        if (Goose106* g = goose_scr.Get()) g->Jump(kJumpSpeed);
        GoosePose("jump");
        goose_move = true;
    }
    return 1;
}

engine::Routine Player105::JumpCheck(float x0) {
    co_await engine::Wait(1);
    // Nothing to judge once the level is decided or the goose has taken over: a jump into the bowl
    // stops him there, and that is no blocked jump.
    if (!Playing() || !forPlayer) co_return;
    // Starting at x 5 and standing at 5.15 a second later is a gain of 0.15, under 0.2, so he
    // loses. Ending up left of the start counts as blocked too.
    if (node()->Position().x - x0 < Goose106::kStuck)
        if (World* w = world.Get()) w->End(EndType::lose, kStuck);
}

engine::Routine Player105::GooseWalk() {
    Node* mark = Need(kToGoose);
    // Without the mark the goose stops at x 0.
    const float toX = mark ? mark->Position().x : 0;
    GoosePose("walk");
    for (;;) {
        Node* g = goose.Get();
        World* w = world.Get();
        // From the bowl on the goose phase owns the level, and a decided level is decided.
        if (!g || !w || w->Decided() || !forPlayer) co_return;
        // Tested before the catch, so a goose that has reached the mark stands still and no longer
        // threatens him.
        if (g->Position().x >= toX) {
            GoosePose("stand");
            co_return;
        }
        g->Translate(engine::Vec2{level105::kGooseStep, 0});
        // While he is above y 0 he cannot be caught; the goose walks on and the test is repeated
        // at the next step.
        if (GooseNear() && node()->Position().y <= 0) {
            Catch();
            co_return;
        }
        co_await engine::NextFixedStep{};
    }
}

void Player105::Catch() {
    World* w = world.Get();
    const float pulls = level105::kPull * level105::kPulls;
    // The loss is booked first, 5 pulls of 0.3 s or 1.5 s ahead, to match the tweens below. If
    // World refuses it, none of the scene plays.
    if (!w || !w->EndAfter(pulls, EndType::lose, kCaught)) return;
    StopVolDo();
    if (Node* g = goose.Get()) {
        Tool::ChangeX(g, node()->Position().x - level105::kAttackFrom);
        GoosePose("attack");
        Tween::LocalMoveX(NodeRef(g), -0.3f, level105::kPull)
            .SetRelative()
            .SetLoops(level105::kPulls, engine::LoopType::Yoyo);
    }
    Sound_shield("gooseCall", 0.5f);
    ToBody("stand");
    if (Node* pants = Need(kPants))
        Tween::ScaleX(NodeRef(pants), 0.2f, level105::kPull)
            .SetRelative()
            .SetLoops(level105::kPulls, engine::LoopType::Yoyo);
}

void Player105::OnTriggerEnter(const engine::Contact& c) {
    Player::OnTriggerEnter(c);
    Node* tri = c.other;
    if (!tri || tri->name != kBowl.Name()) return;
    World* w = world.Get();
    if (!w || w->Decided() || !forPlayer) return;
    // Once the voice drives the goose nothing here steers him any more, so the speed he arrived
    // with has to be cleared.
    if (engine::Body* b = rig.Get()) b->SetVelocity({0, 0});
    ChangeToGoose();
    // With the changed name, a later contact with this bowl fails the name test above.
    tri->name += "_";
}

void Player105::ChangeToGoose() {
    World* w = world.Get();
    if (!w) return;
    // Any state but playing makes MinVolDo and MaxVolDo ignore the voice, so the goose cannot be
    // moved until CamToGoose sets playing again, 1.5 s later.
    w->SetGState(GameState::other);
    forPlayer = false;
    w->isFollow = false;
    ToBody("stand");
    StopRoutine("GooseWalk");
    StartRoutine("CamToGoose", CamToGoose());
    StartRoutine("GooseCall", GooseCall());
    StartRoutine("GooseDie_Win", GooseDie_Win());
    engine::Log::Write("change to goose");
}

engine::Routine Player105::CamToGoose() {
    co_await engine::Wait(level105::kCamAfter);
    engine::Camera* cam = engine::Camera::Main(*scene());
    if (cam && goose)
        Tween::MoveX(NodeRef(cam->node()), goose->Position().x + level105::kCamRightOfGoose,
                     level105::kCamMove);
    // As long as the tween lasts, so following starts only when the camera has arrived.
    co_await engine::Wait(level105::kCamMove);
    World* w = world.Get();
    // GooseDie_Win is already running during the camera move and may have decided the level;
    // setting playing then would reopen it.
    if (!w || w->Decided()) co_return;
    w->CamFollow(goose.Get(), -1);
    w->isFollow = true;
    w->SetGState(GameState::playing);
}

// While the goose moves this only polls every 0.02 s. Left standing, it honks after 2 s and holds
// the call for half a second. The flag is read again after the 2 s, because it may have set off
// meanwhile.
engine::Routine Player105::GooseCall() {
    for (;;) {
        if (World* w = world.Get(); !w || w->Decided()) co_return;
        if (goose_move) {
            co_await engine::Wait(0.02);
            continue;
        }
        GoosePose("stand");
        co_await engine::Wait(2);
        if (goose_move) {
            co_await engine::Wait(0.02);
            continue;
        }
        GoosePose("call");
        Sound_shield("gooseCall", 1);
        co_await engine::Wait(0.5);
        co_await engine::Wait(0.02);
    }
}

engine::Routine Player105::GooseDie_Win() {
    for (;;) {
        World* w = world.Get();
        Node* g = goose.Get();
        if (!w || !g || w->Decided()) co_return;
        // Brings the angle into 0 to 360, whatever its sign or number of turns: -10 becomes 350
        // and 730 becomes 10.
        const float z = std::fmod(std::fmod(g->Rotation(), 360.0f) + 360.0f, 360.0f);
        // The fall is judged before the arrival, so a goose that tips over right beside him still
        // loses.
        if (!Tool::InAngRange(z, kUpright)) {
            w->EndAfter(level105::kFallShown, EndType::lose, kFell);
            co_return;
        }
        // Being near is not enough: a goose in mid-jump is picked up only once it has ground under
        // it.
        if (GooseNear() && goose_scr && goose_scr->AtGround()) {
            PickUp();
            co_return;
        }
        co_await engine::NextFixedStep{};
    }
}

void Player105::PickUp() {
    World* w = world.Get();
    Node* pt = Need(kGoosePt);
    // The win is set for 2.5 s ahead: 1 for the leap into his arms and 1.5 to show him holding it.
    if (!w || !goose || !w->EndAfter(level105::kToArms + level105::kWinAfterArms, EndType::win, win_str))
        return;
    // Waking from its 2 s wait, GooseCall would set the call pose without first asking whether the
    // level is decided, spoiling the leap.
    StopRoutine("GooseCall");
    GoosePose("jump");
    // Body and collider go off before the tween, so that physics does not pull the goose from its
    // path or let it hit things.
    if (engine::Body* b = goose_rig.Get()) b->simulated = false;
    if (auto* box = goose->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    const engine::Vec2 to = pt ? pt->Position().xy() : node()->Position().xy();
    engine::Ref<Player105> me(this);
    Tween::Jump(goose, to, 1, 1, level105::kToArms).OnComplete([me] {
        if (!me) return;
        me->ToBody("pickUp");
        me->GoosePose("stand");
        if (Node* g = me->goose.Get()) g->SetRotation(0);
        SoundManager::SoundEffects("fu", 0.5f);
    });
}

// --- the hint

void Tip105::Start() {
    Tips::Start();
    body = Need(kManBody);
    goose = Need(kGoose);
}

void Tip105::OnTriggerEnter(const engine::Contact& c) {
    Node* tri = c.other;
    if (!tri) return;
    engine::Log::Line("collision=", tri->name);
    if (tri->tag == "groundDown") {
        tri->SetActive(false);
        tri->name += "_";
    } else if (tri->name == kWalkTri.Name()) {
        Tool::ChooseName(body.Get(), "walk", -1, "");
        Tool::CloseTri(tri, 1);
    } else if (tri->name == kJumpTri.Name()) {
        Tool::ChooseName(body.Get(), "jump", -1, "");
        Tool::CloseTri(tri, 1);
    } else if (tri->name == kManEndTri.Name()) {
        Tool::ChooseName(body.Get(), "stand", -1, "");
        Tool::CloseTri(tri, 1);
        StartRoutine("ToGoose", ToGoose());
    }
}

engine::Routine Tip105::ToGoose() {
    co_await engine::Wait(1);
    if (!goose) co_return;
    goose->SetActive(true);
    // Kept off while the tween moves the camera, and turned on again only after man points to the
    // goose.
    withMan = false;
    if (engine::Camera* cam = engine::Camera::Main(*scene()))
        Tween::MoveX(NodeRef(cam->node()), goose->Position().x, 0.5f).SetEase(engine::Ease::Linear);
    co_await engine::Wait(0.5);
    // The goose is tested again because it may have gone during the wait.
    if (!goose) co_return;
    man = goose;
    toManX_inv = 0;
    withMan = true;
    if (auto* path = goose->GetComponent<engine::PathTween>()) path->Play();
}

}  // namespace game
