/*
 * Plays the ending story from one coroutine, Flash, which moves bc0, bc1 and bc2 and shows speech
 * and texts between fixed waits. It does not listen for tweens or helper routines to finish, so a
 * changed duration also has to be changed in the wait that follows it. The back button is shown
 * last and leads to the main menu.
 */
#include "game/screens/EndFlash.h"

#include "engine/base/Log.h"
#include "engine/core/ColorTarget.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"

namespace game {

using engine::Log;
using engine::Node;
using engine::NodeRef;
using engine::Tween;
using engine::Wait;

void EndFlash::Start() {
    objs_tr = node();
    StartRoutine("Flash", Flash());
}

// Returns the seconds the text takes, for the caller to wait: t = 2 means 0.5 fading in, 2 held
// and 0.5 fading out, 3 in all. With t at 0 or below the text stays on screen, and -1 returns 0. A
// null node returns 0 too.
float EndFlash::FadeShowFont(Node* tr, float t) {
    if (!tr) return 0;
    tr->SetActive(true);
    if (auto* c = tr->GetComponent<engine::ColorTarget>()) {
        // The text keeps its own colour; only its alpha is faded.
        engine::Color col = c->GetColor();
        col.a = 0;
        c->SetColor(col);
    }
    NodeRef ref(tr);
    Tween::Fade(ref, 1, 0.5f).OnComplete([ref, t] {
        if (ref && t > 0) Tween::Fade(ref, 0, 0.5f).SetDelay(t);
    });
    return 0.5f * 2 + t;
}

engine::Routine EndFlash::FadeShowFonts(NodeRef parent, float t, bool end_show) {
    if (!parent) co_return;
    const int n = parent->ChildCount();
    for (int i = 0; i < n; ++i) {
        Node* p = parent.Get();
        if (!p) co_return;
        // With end_show the last text is faded in and left standing, and the routine ends without
        // waiting for it.
        if (end_show && i == n - 1) {
            FadeShowFont(p->Child(i), -1);
            co_return;
        }
        co_await Wait(FadeShowFont(p->Child(i), t));
    }
}

engine::Routine EndFlash::ShowSaids(NodeRef parent, float t) {
    if (!parent) co_return;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        NodeRef child(parent->Child(i));
        Tool::SetActive(child.Get(), true);
        co_await Wait(t);
        Tool::SetActive(child.Get(), false);
        // The parent may go away during the wait, and the loop condition would then go through an
        // empty reference.
        if (!parent) co_return;
    }
}

engine::Routine EndFlash::Flash() {
    NodeRef bc0 = Need(kBc0), bc1 = Need(kBc1), bc2 = Need(kBc2);
    // The starting places are read before anything moves, because the closing moves return to
    // them.
    const float y0 = bc0 ? bc0->Position().y : 0;
    const float x1 = bc1 ? bc1->Position().x : 0;
    const float y2 = bc2 ? bc2->Position().y : 0;

    co_await Wait(FadeShowFont(Need(kText0), 2) + 1);
    if (bc0) Tween::MoveY(bc0, 4.1f, 1.5f).SetEase(engine::Ease::OutBack);
    co_await Wait(1.5);
    if (Node* man = Need(kBc0Man)) Tween::Fade(NodeRef(man), 1, 0.5f);
    co_await Wait(1);
    NodeRef saids = Need(kBc0Saids);
    const int said_no = saids ? saids->ChildCount() : 0;
    StartRoutine("ShowSaids", ShowSaids(saids, 2));
    // ShowSaids runs alongside at 2 s per child, so this wait equals its whole length; the two
    // values have to change together.
    co_await Wait(2.0 * said_no);
    SoundManager::SoundEffects("smile1", 0.5f);
    co_await Wait(2);
    Tool::ShowSaid(Need(kBc0Said1), 2);
    co_await Wait(2);
    if (bc1) Tween::MoveX(bc1, -8.8f, 1);
    co_await Wait(1);
    Tool::ShowSaid(Need(kBc1Said), 2);
    co_await Wait(2);
    if (bc2) Tween::MoveY(bc2, -8.39f, 1);
    co_await Wait(1);
    NodeRef last = Need(kBc2Saids);
    Tool::SetActive(last ? last->Child(0) : nullptr, true);
    co_await Wait(2);
    if (last) {
        Tool::SetActive(last->Child(0), false);
        Tool::SetActive(last->Child(1), true);
    }
    co_await Wait(2);
    if (bc0) Tween::MoveY(bc0, y0, 1);
    co_await Wait(1);
    if (bc1) Tween::MoveX(bc1, x1, 1);
    co_await Wait(1);
    if (bc2) Tween::MoveY(bc2, y2, 1);
    co_await Wait(1);
    StartRoutine("FadeShowFonts", FadeShowFonts(Need(kEndTexts), 2, false));
    // At 3 s a text, 9 s covers three children of kEndTexts; with more, texts would still be
    // showing when the sound plays.
    co_await Wait(9);
    SoundManager::SoundEffects("smile0", 0.5f);
    co_await Wait(2.5);
    if (Node* icon = Need(kIcon)) Tween::ScaleY(NodeRef(icon), 0.5f, 0.5f).SetEase(engine::Ease::OutElastic);
    SoundManager::SoundEffects("fi", 0.5f);
    co_await Wait(2);
    FadeShowFont(Need(kText1), -1);
    co_await Wait(2);
    FadeShowFont(Need(kText2), -1);
    // The story is over; the player leaves when they like.
    co_await Wait(1.5);
    Tool::SetActive(Need(kBack), true);
    Log::Write("the end");
}

void EndFlash::OnButtonClick(Node* button) {
    if (!button || button->name != kBack.Name()) return;
    Tool::BtLockTime(button, 0.4f);
    Tool::LoadScene("MainMenu", 0.2f);
    SoundManager::SoundEffects("click", 0.5f);
}

}  // namespace game
