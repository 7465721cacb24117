/*
 * Lets the voice move the hero while a hen watches and decides the level. The voice handlers pose
 * and move him and leave their latest act in `actType`; the Hen routine reads it every fixed step
 * and, once he is near enough, reacts a single time, to a jump by fleeing and to a walk by
 * attacking. Intro starts that routine, either at once or after the bubbles. The outcome of her
 * flight goes through the virtual HenFlyDo, so a derived level can change it without touching the
 * watch.
 */
#include "game/levels/Level125.h"

#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "game/core/Rms.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Log;
using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace level125 {
constexpr float kPause = 0.1f, kJumpPause = 1;
// The intro: she fluffs up and settles, clucks, and the bubbles follow.
constexpr float kSquash = 0.9f, kSettle = 2, kCluckAfter = 0.3f, kBubblesAfter = 1.5f, kBubble = 1.5f;
constexpr float kFlyHeight = 5, kFlyFor = 2;
constexpr float kAttackHeight = 2.2f, kAttackFor = 0.5f;
}  // namespace level125

// The hen has to be found before Intro runs, because Hen gives up at once without her.
void Player125::Start() {
    Player::Start();
    hen = Need(kHen);
    autoHeadLook = false;
    Intro();
}

void Player125::Intro() {
    if (!Rms::GetSetRecond(kIntroRecord) && !showFlash) {
        StartRoutine("Hen", Hen());
        return;
    }
    World* w = world.Get();
    if (w) w->SetGState(GameState::said);
    if (Node* h = hen.Get()) {
        h->SetLocalScale({1, level125::kSquash});
        Tween::ScaleY(hen, 1, level125::kSettle).SetEase(engine::Ease::OutElastic);
    }
    SoundManager::SoundEffectsDelay("hen", level125::kCluckAfter);
    // The delayed callbacks below can outlive this object, so they hold a checked reference and
    // test it before each use.
    engine::Ref<Player125> me(this);
    Tool::Delay_do(
        [me] {
            if (!me) return;
            Tool::ShowSaids(me->Need(kSaids), level125::kBubble, [me] {
                if (!me) return;
                // Play begins only if nothing was decided during the bubbles. Hen is started
                // either way and ends by itself on a decided world.
                if (World* pw = me->world.Get(); pw && !pw->Decided()) pw->SetGState(GameState::playing);
                me->StartRoutine("Hen", me->Hen());
            });
        },
        level125::kBubblesAfter);
}

// Standing is recorded too, so a hero who waits in front of her provokes nothing until he next
// walks or jumps.
float Player125::MuteDo() {
    ToBody(kStand.Name());
    actType = ActType::stand;
    return level125::kPause;
}

float Player125::MinVolDo() {
    ToBody(kWalkPose.Name());
    Walk();
    actType = ActType::walk;
    return level125::kPause;
}

float Player125::MaxVolDo() {
    ToBody(kJumpPose.Name());
    Jump(kJumpSpeed, false);
    actType = ActType::jump;
    return level125::kJumpPause;
}

void Player125::HenPose(std::string_view pose) {
    Tool::ChooseName(hen.Get(), pose, -1, "");
}

// Compares position and latest act together: at x = -1.2 a walk is ignored, at -0.9 the same walk
// brings the attack. A jump begun short of the line still counts if it is the latest act when he
// crosses it. Both reactions end the routine.
engine::Routine Player125::Hen() {
    Log::Write("start hen");
    for (;;) {
        World* w = world.Get();
        if (!w || !hen || w->Decided()) co_return;
        // She minds only a hero who has come this far; short of it, anything goes.
        if (node()->Position().x >= kHenSees) {
            Log::Write("in----");
            if (actType == ActType::jump) {
                FliesOff();
                co_return;
            }
            if (actType == ActType::walk) {
                FliesAt();
                co_return;
            }
        }
        co_await engine::NextFixedStep{};
    }
}

void Player125::FliesOff() {
    HenFlyDo();
    SoundManager::SoundEffects("hen1", 0.5f);
    Tween::Jump(hen, kFlyTo, level125::kFlyHeight, 1, level125::kFlyFor);
    HenPose(kHenFly.Name());
}

// The result is due after one second, while her flight tween takes two, so it falls in mid-flight.
void Player125::HenFlyDo() {
    if (World* w = world.Get()) w->EndAfter(kFlightShown, EndType::win, win_str);
}

void Player125::FliesAt() {
    World* w = world.Get();
    // The loss is booked before anything moves; if EndAfter returns false, she stays where she is.
    // The delay equals the length of her leap, so the level ends as she lands.
    if (!w || !w->EndAfter(level125::kAttackFor, EndType::lose, kAttacked)) return;
    // He stops dead where she caught him.
    if (engine::Body* b = rig.Get()) b->SetVelocity({0, b->Velocity().y});
    if (Node* h = hen.Get()) h->SetLocalScale({-1, 1});
    SoundManager::SoundEffects("hen1", 0.5f);
    Tween::Jump(hen, kAttackTo, level125::kAttackHeight, 1, level125::kAttackFor);
    HenPose(kHenFly.Name());
}

}  // namespace game
