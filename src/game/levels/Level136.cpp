/*
 * A race between two endings of one level. A quiet voice walks the hero and sets walked, which
 * bars the winning scream for good; from the start a watcher routine looks out for the big
 * kangaroo and turns its appearance into the loss. The scream starts OutHead, which books the win
 * with the world before it animates anything, so the watcher finds the level decided and stops.
 */
#include "game/levels/Level136.h"

#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "game/core/Rms.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace level136 {
constexpr float kBubble = 2;
// The startled kangaroo: it shrinks and turns away, springs back, stares, and bounds off.
constexpr float kBodyGoes = 0.5f;
// The negative X mirrors the kangaroo while it shrinks.
const engine::Vec2 kShrunk{-0.55f, 0.55f};
constexpr float kShrinkFor = 0.1f, kBackFor = 1, kStartled = 1.5f;
constexpr float kStare = 0.5f, kStaredFor = 1;
}  // namespace level136

void Player136::Start() {
    Player133::Start();
    if (Node* big = Need(kKangarooBig)) kangaroo_big = big->GetComponent<Kangaroo133>();
    if (!kangaroo_big) engine::Log::Write("err: no big kangaroo");
    StartRoutine("InScreenLost", InScreenLost());
}

// With neither the record check nor showFlash asking for it, the intro is skipped and the state is
// left as it was.
engine::Routine Player136::Flash() {
    if (!Rms::GetSetRecond("flash_136") && !showFlash) co_return;
    SetState(GameState::said);
    Tool::ShowSaid(Need(kSaid), level136::kBubble);
    co_await engine::Wait(level136::kBubble);
    SetState(GameState::playing);
}

float Player136::MinVolDo() {
    walked = true;
    // The base result is dropped and 0 returned instead.
    Player133::MinVolDo();
    return 0;
}

float Player136::MaxVolDo() {
    // Exactly 30 is loud enough, but one earlier step of walking makes every scream useless.
    if (walked || volume < kScream) return 0;
    StartRoutine("OutHead", OutHead());
    return 1;
}

engine::Routine Player136::InScreenLost() {
    for (;;) {
        World* w = world.Get();
        Kangaroo133* big = kangaroo_big.Get();
        // A win in progress stands, whoever comes by meanwhile.
        if (!w || !big || w->Decided()) co_return;
        if (!Tool::IsOutScreen(big->node(), 0, 0)) {
            // EndAfter can refuse; then the sound and the pose must not play over another ending.
            if (!w->EndAfter(kSeenShown, EndType::lose)) co_return;
            SoundManager::SoundEffects("what", 0.5f);
            StopVolDo();
            ToBody(kStand.Name());
            ToHead("jump");
            co_return;
        }
        co_await engine::NextFixedStep{};
    }
}

engine::Routine Player136::OutHead() {
    World* w = world.Get();
    // 0.5 + 1.5 + 1 = 3 s of show, plus kWinAfter, so the result waits for the whole scene below.
    const float shown = level136::kBodyGoes + level136::kStartled + level136::kStaredFor + kWinAfter;
    if (!w || !w->EndAfter(shown, EndType::win, win_str)) co_return;
    if (Node* b = body_tr.Get()) b->SetActive(false);
    co_await engine::Wait(level136::kBodyGoes);
    Kangaroo133* k = kangaroo.Get();
    if (!k) co_return;
    NodeRef kn(k->node());
    // Read before the tween starts, since the spring back must return to this size and facing.
    const engine::Vec2 sca = kn->LocalScale();
    Tween::Scale(kn, level136::kShrunk, level136::kShrinkFor).OnComplete([kn, sca] {
        Tween::Scale(kn, sca, level136::kBackFor).SetEase(engine::Ease::OutElastic);
    });
    SoundManager::SoundEffects("what", 0.5f);
    co_await engine::Wait(level136::kStartled);
    // Looked up afresh after the wait, as the node may have gone meanwhile.
    if (!(k = kangaroo.Get())) co_return;
    k->Watch(level136::kStare);
    co_await engine::Wait(level136::kStaredFor);
    Win();
}

}  // namespace game
