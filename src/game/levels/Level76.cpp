/*
 * Makes the hero fail a set number of courtships before one succeeds. SendOver counts each
 * finished courtship in die_no and compares it with dieNo: below it the level is lost, otherwise
 * the win is booked and Win plays the scene with the goat, the girl and the rose. During the
 * hopeless rounds OtherDo answers each heart with a grey one flying at the hero, and Heart73 lets
 * the two cancel out.
 */
#include "game/levels/Level76.h"

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/hero/FrameAnimation.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

// Static, so the count outlives the hero and carries over when the level is played again.
int Player76::die_no = 0;

namespace level76 {
constexpr float kGrayFlight = 3;
constexpr float kRefused = 0.8f;
// The goat brings the rose: its walk, the hero's surprise, the girl's walk, the rose thrown.
constexpr float kFirst = 1, kGoatWalk = 3, kGoatStands = 2, kWhat = 2, kGirlWalk = 3, kHolds = 4,
                kRoseFlight = 1, kLast = 2;
constexpr float kGoatTo = 1, kGirlTo = 1.5f;
constexpr engine::Vec2 kRoseTo{-1, -1.5f};

void StopAnimation(Node* n) {
    // Standing still: on its first frame.
    if (auto* anim = n ? n->GetComponentInChildren<FrameAnimation>(true) : nullptr) anim->SetFrame(0);
}
}  // namespace level76

void Player76::Start() {
    Player73::Start();
    grayHeart_temp = Need(kGrayHeart);
}

void Player76::OtherDo() {
    // The courtship that will succeed meets no refusal.
    if (dieNo == die_no + 1) return;
    Node* t = grayHeart_temp.Get();
    if (!t) return;
    Node* gray = scene()->Instantiate(*t, t->Parent());
    if (!gray) return;
    // Heart73 knows what it has hit by name alone, so the copy must carry this one.
    gray->name = Heart73::kGrayHeart;
    gray->SetActive(true);
    Tween::MoveX(NodeRef(gray), node()->Position().x, level76::kGrayFlight).SetEase(engine::Ease::Linear);
}

void Player76::SendOver() {
    World* w = world.Get();
    // A level already decided must not count as another courtship.
    if (!w || w->Decided()) return;
    ++die_no;
    engine::Log::Line("die_no=", die_no);
    if (die_no < dieNo) {
        w->EndAfter(level76::kRefused, EndType::lose);
        return;
    }
    // This adds up to 17 s. kRoseFlight is left out because the rose, thrown at 15 s, flies for 1
    // s within the 2 s of kLast.
    const float show = level76::kFirst + level76::kGoatWalk + level76::kGoatStands + level76::kWhat +
                       level76::kGirlWalk + level76::kHolds + level76::kLast;
    if (w->EndAfter(show, EndType::win, win_str)) StartRoutine("win", Win());
}

engine::Routine Player76::Win() {
    NodeRef goat(Need(kGoad));
    NodeRef girl(Need(kSister));
    NodeRef rose(goat && goat->ChildCount() > 0 ? goat->Child(0) : nullptr);
    co_await engine::Wait(level76::kFirst);
    if (!goat || !girl || !rose) co_return;
    Tween::MoveX(goat, level76::kGoatTo, level76::kGoatWalk).SetEase(engine::Ease::Linear);
    co_await engine::Wait(level76::kGoatWalk);
    level76::StopAnimation(goat.Get());
    co_await engine::Wait(level76::kGoatStands);
    SoundManager::SoundEffects("what", 0.5f);
    ToHead("jump");
    co_await engine::Wait(level76::kWhat);
    if (!girl || !rose) co_return;
    if (auto* anim = girl->GetComponentInChildren<FrameAnimation>(true)) anim->RePlay();
    Tween::MoveX(girl, level76::kGirlTo, level76::kGirlWalk).SetEase(engine::Ease::Linear);
    co_await engine::Wait(level76::kGirlWalk);
    if (!girl || !rose) co_return;
    // The rose changes from the goat's child to the girl's before it is placed at her rose point.
    rose->SetParent(girl.Get());
    if (Node* pt = Need(kRosePt)) rose->SetPosition(pt->Position().xy());
    rose->SetRotation(0);
    level76::StopAnimation(girl.Get());
    co_await engine::Wait(level76::kHolds);
    if (!rose) co_return;
    Tween::Jump(rose, level76::kRoseTo, 1, 1, level76::kRoseFlight);
}

}  // namespace game
