#include "game/levels/Level135.h"

#include "engine/base/Log.h"
#include "engine/core/Contact.h"
#include "engine/tween/Tween.h"
#include "game/core/Globe.h"
#include "game/core/Rms.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::Tween;

namespace level135 {
constexpr float kBubble = 2;
constexpr float kLeftFor = 2;   // from the little one's leaving to the big one's setting off
constexpr float kGrins = 0.5f;  // after a dodge, each of: the wait, the grin
constexpr float kStandsAfter = 0.2f, kSaysAfter = 1;
constexpr float kKickAfter = 0.5f, kKickFor = 0.2f;
constexpr float kKickShown = 1;
// The view's margins: the big one is in view within a tenth of its width of an edge, the hero out of it
// beyond that.
constexpr float kMargin = 0.1f;
}  // namespace level135

void Player135::Start() {
    Player134::Start();
    if (Node* big = Need(kKangarooBig)) kangaroo_big = big->GetComponent<Kangaroo133>();
    if (!kangaroo_big) engine::Log::Write("err: no big kangaroo");
    StartRoutine("Kick", Kick());
}

engine::Routine Player135::Flash() {
    if (Rms::GetSetRecond("flash_135") || showFlash) {
        SetState(GameState::said);
        Tool::ShowSaids(Need(kSaids), level135::kBubble);
        co_await engine::Wait(4);
        SetState(GameState::playing);
    }
    // The big one has been here before: the way in now leads past the boxing.
    if (Rms::GetRecord("said_135", -1) > 0 && !showFlash)
        if (Node* tri = Need(kShortcut)) tri->SetActive(true);
}

float Player135::MinVolDo() {
    if (canBack) walkSpeed = kBackSpeed;
    return Player134::MinVolDo();
}

void Player135::WatchDo() {
    if (boxing_a < boxingNo)
        KangarooAttacks();
    else
        StartRoutine("KangarooBack", KangarooBack());
}

void Player135::DodegDo() {
    SetState(GameState::other);
    StartRoutine("Recover", Recover());
}

engine::Routine Player135::Recover() {
    co_await engine::Wait(level135::kGrins);
    World* w = world.Get();
    if (!w || w->Decided()) co_return;
    ToHead("win");
    co_await engine::Wait(level135::kGrins);
    ToHead("init");
    // The next punch may be thrown. The hop has carried him well clear of the kangaroo, which stands where
    // it landed, so the too-close rule, armed again, does not take him.
    if (!(w = world.Get()) || w->Decided()) co_return;
    w->SetGState(GameState::playing);
    canBox = true;
}

engine::Routine Player135::KangarooBack() {
    SetState(GameState::other);
    if (Kangaroo133* k = kangaroo.Get()) k->Jump(6, 1, 0.5f);
    co_await engine::Wait(level135::kLeftFor);
    World* w = world.Get();
    if (!w || w->Decided()) co_return;
    if (Rms::GetSetRecond("said_135") || showFlash) {
        // Its first visit: he stands and gloats, and can't get away.
        Globe::strInfo = kLaughed;
        ToHead("win");
        PlayerSaid(Need(kSaid), 1, 2);
        co_await engine::Wait(2);
    } else {
        canBack = true;
        SetState(GameState::playing);
    }
    if (Kangaroo133* big = kangaroo_big.Get(); big && (w = world.Get()) && !w->Decided()) big->Walk(-1);
}

engine::Routine Player135::Shortcut() {
    co_await engine::Wait(level135::kStandsAfter);
    ToBody(kStand.Name());
    co_await engine::Wait(level135::kSaysAfter);
    World* w = world.Get();
    if (!w || w->Decided() || !Rms::GetSetRecond("said1_135")) co_return;
    SetState(GameState::said);
    PlayerSaid(Need(kSaid1), 1, 2);
}

engine::Routine Player135::Kick() {
    for (;;) {
        co_await engine::NextFixedStep{};
        World* w = world.Get();
        Kangaroo133* big = kangaroo_big.Get();
        if (!w || !big || w->Decided()) co_return;
        Node* bigNode = big->node();
        if (bigNode->Position().x - node()->Position().x <= kKickFrom) {
            Tween::Kill(bigNode);
            big->Pose(Kangaroo133::kStand.Name());
            ToHead("jump");
            co_await engine::Wait(level135::kKickAfter);
            if ((big = kangaroo_big.Get()))
                big->Pose(kKick.Name(), level135::kKickFor, Kangaroo133::kStand.Name());
            co_return;
        }
        if (Tool::IsOutScreen(bigNode, level135::kMargin, 0)) continue;
        if (Tool::IsOutScreen(node(), level135::kMargin, 0)) {
            // He got away before it saw him.
            w->EndAfter(kLooksAfter + kLookAgain + kLeavesAfter + kWonAfterLeaving, EndType::win, win_str);
            StartRoutine("BigLooksAbout", BigLooksAbout());
            co_return;
        }
        // In its sight he freezes.
        SetState(GameState::other);
        ToBody(kStand.Name());
    }
}

engine::Routine Player135::BigLooksAbout() {
    co_await engine::Wait(kLooksAfter);
    Kangaroo133* big = kangaroo_big.Get();
    if (!big) co_return;
    Tween::Kill(big->node());
    big->Watch(2);
    co_await engine::Wait(kLookAgain);
    if ((big = kangaroo_big.Get())) big->Watch(2);
    co_await engine::Wait(kLeavesAfter);
    if ((big = kangaroo_big.Get())) big->Walk(1);
}

void Player135::OnContactEnter(const engine::Contact& c) {
    Player134::OnContactEnter(c);
    Node* other = c.other;
    World* w = world.Get();
    if (!other || other->name != kKick.Name() || !w) return;
    if (!w->EndAfter(level135::kKickShown, EndType::lose, kKicked)) return;
    SoundManager::SoundEffects("toGround", 0.5f);
    Tool::CloseTri(other, 0);
}

void Player135::OnTriggerEnter(const engine::Contact& c) {
    Player::OnTriggerEnter(c);
    Node* tri = c.other;
    World* w = world.Get();
    if (!tri || tri->name != kShortcut.Name() || !w) return;
    Tool::CloseTri(tri, 0);
    if (w->Decided()) return;
    w->isFollow = false;
    StartRoutine("KangarooBack", KangarooBack());
    StartRoutine("Shortcut", Shortcut());
}

}  // namespace game
