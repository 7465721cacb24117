/*
 * Adds an egg to the hen level and turns its goal round: scaring her off loses, hatching the egg
 * wins. Touching the egg's trigger sets `egged`, and from then on any sound goes to Hatch instead
 * of walking or jumping. Hatch counts samples in `hatch_a`, silence sets the count back to zero,
 * and a full run starts OutChick. That routine plays the steps in order and ends in the virtual
 * OutChickDo, where derived levels can continue differently.
 */
#include "game/levels/Level126.h"

#include "engine/base/Log.h"
#include "engine/core/Contact.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::Tween;

namespace level126 {
constexpr float kPause = 0.1f;
// The egg rocks this far and this fast, to and fro, before it breaks.
constexpr float kRock = 4, kRockFor = 0.2f;
// Ten swings of 0.2 seconds make 2 seconds, as long as OutChick waits before the egg breaks.
constexpr int kRocks = 10;
constexpr float kDoneAfter = 3;
}  // namespace level126

void Player126::Start() {
    Player125::Start();
    egg = Need(kEgg);
}

void Player126::OnTriggerEnter(const engine::Contact& c) {
    Player::OnTriggerEnter(c);
    Node* tri = c.other;
    if (!tri || tri->name != kEggTrigger) return;
    if (World* w = world.Get(); !w || w->Decided()) return;
    egged = true;
    engine::Log::Write("egged");
    // He stops on the egg, not past it.
    if (engine::Body* b = rig.Get()) b->SetVelocity({0, b->Velocity().y});
    // The trigger no longer carries the expected name, so touching it again does nothing.
    tri->name += "_";
}

void Player126::HenFlyDo() {
    if (World* w = world.Get()) w->EndAfter(kFlightShown, EndType::lose, kScared);
}

float Player126::MuteDo() {
    // The count must be unbroken: 49 samples and one silence mean starting again from zero.
    hatch_a = 0;
    Player125::MuteDo();
    return level126::kPause;
}

float Player126::MinVolDo() {
    if (egged) {
        Hatch();
    } else {
        Player125::MinVolDo();
    }
    return level126::kPause;
}

float Player126::MaxVolDo() {
    // On the egg a loud sound counts just as a soft one and returns the same short pause, not the
    // longer one of a jump, so shouting does not slow the hatching.
    if (!egged) return Player125::MaxVolDo();
    Hatch();
    return level126::kPause;
}

void Player126::Hatch() {
    ++hatch_a;
    if (Node* e = egg.Get()) {
        Tool::ChangeX(node(), e->Position().x);
        // Sitting down: what was left of his walk does not carry him off the egg.
        if (engine::Body* b = rig.Get()) b->SetVelocity({0, b->Velocity().y});
    }
    ToBody(kHatchPose.Name());
    // Tested for equality, so samples beyond hatch_time in the same run do not start the routine
    // again.
    if (hatch_a == hatch_time) StartRoutine("OutChick", OutChick());
}

void Player126::RockEgg(const engine::NodeRef& egg) {
    if (egg)
        Tween::Rotate(egg, level126::kRock, level126::kRockFor)
            .SetLoops(level126::kRocks, engine::LoopType::Yoyo);
    SoundManager::SoundEffects("outShell", 0.5f);
}

void Player126::BreakEgg(Node* egg, Node* shell, Node* chick) {
    Tool::SetActive(egg, false);
    Tool::SetActive(shell, true);
    Tool::SetActive(chick, true);
    SoundManager::SoundEffects("pa", 0.5f);
}

void Player126::ChickOff(const engine::NodeRef& chick) {
    if (!chick) return;
    Tool::ChooseName(chick.Get(), "walk", -1, "");
    Tween::MoveX(chick, kChickTo, kChickWalk).SetEase(engine::Ease::Linear);
}

// The egg breaks after 2 seconds, the chick sets off at 4 and OutChickDo runs at 7, when the chick
// is halfway through its 6 second walk. The state is set to end first, before the waits.
engine::Routine Player126::OutChick() {
    if (World* w = world.Get()) w->SetGState(GameState::end);
    ToBody(kStand.Name());
    RockEgg(egg);

    co_await engine::Wait(kBreakAfter);
    // Looked up now: level 128 puts the hen's own chick under this name.
    engine::NodeRef chick(Need(kChick));
    BreakEgg(egg.Get(), Need(kShell), chick.Get());

    co_await engine::Wait(kWalkAfter);
    ChickOff(chick);
    SoundManager::SoundEffects(chickWalk_sound, 0.5f);
    ToHead(kHeadJump.Name());

    co_await engine::Wait(level126::kDoneAfter);
    OutChickDo();
}

void Player126::OutChickDo() {
    if (World* w = world.Get()) w->End(EndType::win, win_str);
}

}  // namespace game
