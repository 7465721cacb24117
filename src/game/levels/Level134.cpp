/*
 * Adds a counter-attack to the punch. A landed punch clears canBox, which changes what a sound
 * does from punching to dodging, and leads through Reel, GetsOver and WatchDo to the kangaroo's
 * attack. WatchDo and DodegDo are the points where a derived level can change what follows.
 */
#include "game/levels/Level134.h"

#include "engine/core/Contact.h"
#include "engine/physics/Body.h"
#include "game/core/Rms.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;

namespace level134 {
constexpr float kBubble = 2;
constexpr float kGetsOver = 0.3f, kWatchFor = 0.5f;
constexpr float kCloseFor = 0.5f;  // the kangaroo counts for no contact this long after one
constexpr float kHitShown = 1, kWonAfter = 2;
}  // namespace level134

engine::Routine Player134::Flash() {
    if (!Rms::GetSetRecond("flash_134") && !showFlash) co_return;
    SetState(GameState::said);
    Tool::ShowSaids(Need(kSaids), level134::kBubble);
    co_await engine::Wait(4);
    SetState(GameState::playing);
    if (World* w = world.Get()) w->ShowHelpStr(3);
}

float Player134::MinVolDo() {
    if (canBox) return Player133::MinVolDo();
    Dodeg();
    return 1;
}

float Player134::MaxVolDo() {
    if (canBox)
        Boxing();
    else
        Dodeg();
    return 1;
}

void Player134::Dodeg() {
    // The state stays other from the punch until Kangaroo133::Boxing lands unheard, so an earlier
    // sound gets no hop here.
    if (!Playing()) return;
    if (engine::Body* b = rig.Get()) b->AddForce(kDodge);
    DodegDo();
}

void Player134::DodegDo() {
    // The win is claimed at the hop, so a blow that touches him afterwards finds the level decided
    // and is ignored.
    if (World* w = world.Get()) w->EndAfter(level134::kWonAfter, EndType::win, win_str);
}

void Player134::WatchDo() {
    KangarooAttacks();
}

void Player134::KangarooAttacks() {
    StartRoutine("KangarooBoxing", Kangaroo133::Boxing(kangaroo, engine::Ref<Player>(this)));
}

engine::Routine Player134::GetsOver() {
    co_await engine::Wait(level134::kGetsOver);
    Kangaroo133* k = kangaroo.Get();
    if (!k) co_return;
    // Watch returns its own length, so the attack begins once the look is over, 0.3 + 0.5 = 0.8 s
    // after the reel.
    co_await engine::Wait(k->Watch(level134::kWatchFor));
    WatchDo();
}

void Player134::OnContactEnter(const engine::Contact& c) {
    // Player133's handler is passed over on purpose, as it would win the level at the first punch.
    Player::OnContactEnter(c);
    Node* other = c.other;
    World* w = world.Get();
    if (!other || !w || w->Decided()) return;
    if (other->name == kKangaroo.Name()) {
        // Leaving playing also stops PunchMissed from counting this punch as a miss when its half
        // second is up.
        w->SetGState(GameState::other);
        ++boxing_a;
        if (canBox) {
            canBox = false;
            engine::Ref<Player134> me(this);
            Reel([me] {
                if (me) me->StartRoutine("GetsOver", me->GetsOver());
            });
            SoundManager::SoundEffects("boxing", 0.5f);
        }
        Tool::CloseTri(other, level134::kCloseFor);
    } else if (other->name == kAttack.Name()) {
        if (!w->EndAfter(level134::kHitShown, EndType::lose, kHit)) return;
        SoundManager::SoundEffects("pa", 0.5f);
        Tool::CloseTri(other, 0);
    }
}

}  // namespace game
