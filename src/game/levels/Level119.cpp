/*
 * Runs the spitting duel: two counters of hits left, and a loop in which the man spits at the hero
 * until the level is decided. Begin draws both counters and starts that loop. Hits come back
 * through HitOnHero and HitOnMan to the two Add methods, which raise a tally, redraw its counter
 * and report whether that side has run out.
 */
#include "game/levels/Level119.h"

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tween.h"
#include "game/core/Tool.h"
#include "game/hero/FrameAnimation.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;

namespace level119 {
constexpr float kDiag = 0.70710677f;
constexpr float kChallenge = 2;  // his challenge, before he starts spitting
constexpr float kStep = 0.02f;   // one physics step
}  // namespace level119

void Player119::Begin() {
    ShowCount(kNo0, player_slaver_no);
    ShowCount(kNo1, man_slaver_no);
    StartRoutine("ManSpitting", ManSpitting());
}

void Player119::ShowCount(engine::NodePath counter, int hits) {
    Node* n = Need(counter);
    if (!n) return;
    n->SetActive(true);
    // The label shows hits left, not hits taken: with slaver_no at 10, three hits read 7, and the
    // hit that ends the duel reads 0.
    if (auto* t = n->GetComponent<engine::WorldText>()) t->text = std::to_string(slaver_no - hits);
}

bool Player119::AddPlayerSlverNo() {
    ++player_slaver_no;
    ShowCount(kNo0, player_slaver_no);
    return player_slaver_no >= slaver_no;
}

bool Player119::AddManSlverNo() {
    ++man_slaver_no;
    ShowCount(kNo1, man_slaver_no);
    return man_slaver_no >= slaver_no;
}

engine::Routine Player119::ManSpitting() {
    Tool::ShowSaid(Need(kSaid), level119::kChallenge);
    co_await engine::Wait(level119::kChallenge);
    Node* pose = Need(kSpittingPose);
    World* w = world.Get();
    if (!pose || !w || w->Decided()) co_return;
    Pose(Man(), kSpittingPose.Name());
    auto* anim = pose->GetComponent<FrameAnimation>();
    // Copied before the waits, so the animation is not touched after them; a pose without one gets
    // half a second.
    const float t = anim ? anim->frameTime : 0.5f;
    if (anim) anim->RePlay();
    co_await engine::Wait(t);
    // The first gob leaves one frame time after the animation restarts, later ones two frame times
    // apart: t = 0.5 gives 1 second, or 50 steps of 0.02. Rounding keeps a float error from
    // dropping a step.
    for (;;) {
        w = world.Get();
        if (!w || w->Decided()) co_return;
        Node* pt = Need(kPt);
        if (Node* gob = pt ? NewGob(Man(), pt) : nullptr) {
            const engine::Vec2 sc = gob->LocalScale();
            gob->SetLocalScale({-sc.x, sc.y});
            const float r = engine::Random::Float(kManMinSpeed, kManMaxSpeed);
            // Equal parts left and up keep the speed at r: for r = 8, about 5.66 each way.
            if (auto* b = gob->GetComponent<engine::Body>())
                b->SetVelocity({-r * level119::kDiag, r * level119::kDiag});
            engine::Tween::Rotate(NodeRef(gob), 45, 1);
        }
        // His pace is the duel's balance: on the physics clock.
        co_await engine::FixedSteps(static_cast<int>(std::lround(2 * t / level119::kStep)));
    }
}

}  // namespace game
