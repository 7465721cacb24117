/*
 * Adds to the leg hero a target that moves, bars that slide out and a floor that drops. Each
 * contact goes through the base class first and is then told apart by the trigger's name.
 * DropGround takes its nodes as arguments so that the hint can use it on its own.
 */
#include "game/levels/Level40.h"

#include "engine/core/Contact.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace level40 {

// The fall is relative: a floor at y 1 ends at -1.5. Either node may be null, and the other still
// gets its change.
void DropGround(Node* grounds, Node* target) {
    if (Node* g = grounds ? grounds->Find(Player40::kGroundDown.Name()) : nullptr)
        Tween::MoveY(NodeRef(g), -2.5f, 0.5f).SetRelative();
    if (!target) return;
    for (const engine::NodePath& p : {Player40::kTargetMoveTri, Player40::kThorn})
        Tool::SetActive(target->Find(p.Name()), false);
    for (const engine::NodePath& p : {Player40::kBar, Player40::kDieTri})
        Tool::SetActive(target->Find(p.Name()), true);
}

}  // namespace level40

void Player40::Start() {
    Player37::Start();
    target = Need(kTarget);
}

void Player40::SwitchDo(const std::string&) {
    if (target) Tween::MoveX(target, kTargetX, 0.5f);
}

void Player40::OnTriggerEnter(const engine::Contact& c) {
    Player37::OnTriggerEnter(c);
    Node* tri = c.other;
    if (!tri || !tri->ActiveInHierarchy()) return;
    if (tri->name == kShowBarTri.Name()) {
        Tool::CloseTri(tri, 0);
        StartRoutine("showBars", showBars());
    } else if (tri->name == kTargetMoveTri.Name()) {
        Tool::CloseTri(tri, 0);
        StopHero();
        // A distance, unlike the lever's fixed kTargetX: a target at x 10 runs to 15.
        if (target) Tween::MoveX(target, kTargetRun, 0.3f).SetRelative();
        SoundManager::SoundEffects("move", 0.5f);
    } else if (tri->name == kGroundDownTri.Name()) {
        Tool::CloseTri(tri, 0);
        level40::DropGround(grounds.Get(), target.Get());
        StopHero();
    }
}

// With three bars they slide at steps 0, 60 and 120, and the routine ends with the last. No bars
// end it on the first pass.
engine::Routine Player40::showBars() {
    Node* bars = Need(kBars);
    if (!bars) co_return;
    const NodeRef barsRef(bars);
    int b = 0;
    for (int c = 0; Enabled() && barsRef; ++c) {
        if (c % kBarEvery == 0) {
            if (b < barsRef->ChildCount())
                Tween::MoveX(NodeRef(barsRef->Child(b)), -kBarSlide, 0.5f).SetRelative();
            if (++b >= barsRef->ChildCount()) co_return;
        }
        co_await engine::NextFixedStep{};
    }
}

}  // namespace game
